#include "birds/bird_benches.h"
#include "birds/fsm_bird.h"
#include "support/bird_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

using BenchTest = BirdTest;

// The bench binds the birds of the level that it opened, keeps one of each kind, and moves to a place only those that
// have one.
TEST_F(BenchTest, TheLineUpTakesOneBirdOfEachKindAndLeavesThoseWithoutAPlace) {
  Play("start");
  Node& root = Node::MakeRoot("Createlevel");
  root.KeepAcrossScenes();
  const std::vector<Vec2> places{{-1, 2}, {1, 2}};
  root.Add<Createlevel>(BirdBench::Setup{.posTestAnim = places});
  Play("until scene GamePlay\n until state Playing\n wait 0.2");
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) EXPECT_EQ(bird->LockMoveCount(), 1);
  }
  EXPECT_TRUE(TheLevel().map->flockController->isLockFlock);

  Play("wait 7");
  std::vector<Ref<BirdBase>> kept;
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    ASSERT_EQ(birds.size(), 1);
    kept.push_back(birds.front());
  }
  EXPECT_EQ(kept.size(), 10);
  EXPECT_EQ(kept[0]->Position(), places[0]);
  EXPECT_EQ(kept[1]->Position(), places[1]);
  EXPECT_NE(kept[2]->Position(), places[1]);
  EXPECT_TRUE(kept[2]->fsm->lockFSM);
  EXPECT_FALSE(TheLevel().map->GetNode().IsActive());

  // The statistics of a set that is not there are zeros.
  LogCapture log;
  BirdBench::AnalyticLevel();
  EXPECT_EQ(log.Count("TB số loại / level: 0"), 1);
  root.Destroy();
}

}  // namespace
}  // namespace pelmora
