/*
 * Runs coroutines on a host component and reads their progress from a shared journal of letters.
 * Starting a routine runs it up to its first wait, and the engine's steps resume it from there.
 * The tests cover the order of resuming, paused time, and the ways a routine ends early: its host
 * is disabled or destroyed, or it throws.
 */
#include "support/engine_test.h"

namespace pelmora {
namespace {

// Writes the lower-case mark before the wait and the upper-case one after it, so the journal shows
// which routines began and which got past their wait.
Routine NoteAround(std::string* journal, char mark, Wait wait) {
  *journal += mark;
  co_await wait;
  *journal += static_cast<char>(std::toupper(mark));
}

struct RoutineTest : EngineTest {
  Component& host = Node::MakeRoot("host").Add<Component>();
  std::string journal;
};

TEST_F(RoutineTest, StartsAtOnceAndResumesInALaterFrameInStartingOrder) {
  host.StartRoutine(NoteAround(&journal, 'a', Seconds(0.1f)));
  host.StartRoutine(NoteAround(&journal, 'b', Seconds(0.1f)));
  host.StartRoutine(NoteAround(&journal, 'c', Until([] { return true; })));
  EXPECT_EQ(journal, "abc");
  // At 60 steps a second, five steps are 0.083 s and the sixth reaches 0.1 s.
  Step(5);
  EXPECT_EQ(journal, "abcC");
  Step();
  EXPECT_EQ(journal, "abcCAB");
}

TEST_F(RoutineTest, OnlyRealWaitsEndWhileTimeStandsStill) {
  FrameTime::SetScale(0);
  host.StartRoutine(NoteAround(&journal, 'a', Seconds(0.1)));
  host.StartRoutine(NoteAround(&journal, 'b', RealSeconds(0.1)));
  Pass(1);
  EXPECT_EQ(journal, "abB");
}

TEST_F(RoutineTest, StopsForGoodWithItsHost) {
  const RoutineHandle handle = host.StartRoutine(NoteAround(&journal, 'a', NextFrame()));
  // Disabling the host ends routine a for good; enabling it again only lets new ones start.
  host.GetNode().SetActive(false).SetActive(true);
  host.StartRoutine(NoteAround(&journal, 'b', Seconds(0.1)));
  Routines::After(Seconds(0.1), {host, [this] { journal += 'T'; }});
  // Once the action's owner is gone, nothing asks the wait's condition, which may lean on what went with it.
  Routines::After(Until([this] {
                    journal += '?';
                    return false;
                  }),
                  {host, [this] { journal += 'U'; }});
  host.GetNode().Destroy();
  Pass(1);
  handle.Stop();
  // The condition may be asked once before the host goes, so its marks are bounded and then taken
  // out.
  EXPECT_LE(std::ranges::count(journal, '?'), 1);
  std::erase(journal, '?');
  EXPECT_EQ(journal, "ab");
}

Routine DisableOwnHost(Ref<Component> host, std::string* journal) {
  co_await NoteAround(journal, 'i', NextFrame());
  // The running step goes on to its next wait, so ! is written, but that wait is not resumed. With
  // a null host this line throws instead.
  host->SetActive(false);
  *journal += '!';
  co_await NextFrame();
  *journal += '?';
}

TEST_F(RoutineTest, AwaitsAnInnerRoutineAndFinishesTheStepThatStopsIt) {
  host.StartRoutine(DisableOwnHost(host, &journal));
  Step(3);
  EXPECT_EQ(journal, "iI!");
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineOnly) {
  host.StartRoutine(DisableOwnHost(nullptr, &journal));
  host.StartRoutine(NoteAround(&journal, 'b', Seconds(0.1)));
  Pass(1);
  EXPECT_EQ(journal, "ibIB");
  EXPECT_EQ(TakeContainedFailures().size(), 1);
}

}  // namespace
}  // namespace pelmora
