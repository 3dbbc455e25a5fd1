#include "birds/extral_play_controller.h"
#include "birds/fsm_bird.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

using FlockTest = BirdTest;

// A touch on the level's title, which takes none.
constexpr const char* kTouch = "tap 270 40";

// Where every bird of the level stands.
std::vector<Vec2> Perches() {
  std::vector<Vec2> at;
  for (const auto& [kind, birds] : Level::Instance()->birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) at.push_back(bird->Position());
  }
  return at;
}

TEST_F(FlockTest, IdleBirdsFlockOnLaterLevelsButNeverInTheFirstNorDuringALesson) {
  LevelConfig level = Simple(4, 8);
  level.specialPoints = {{.idSlot = 5, .idBird = 2}};
  level.birdLevelData.push_back({.idBird = 2, .total = 1});
  level.extralsConfig = {
      {.type = ExtralPlayType::Boom, .positionData = {.idCheckPoint = 5, .idBird = 2}, .extralValues = {20}}};
  const struct {
    int number;
    bool isFlocking;
  } cases[] = {{1, false}, {8, false}, {61, true}};
  for (const auto& [number, isFlocking] : cases) {
    SCOPED_TRACE(number);
    Open(level, number);
    Play("wait 1.5");
    const std::vector<Vec2> before = Perches();
    // Longer than the longest wait between two flights, with a finger on the screen now and then.
    for (float waited = 0; waited <= TheLevel().map->flockController->maxTimeCallFlock; waited += 2) {
      Play(kTouch);
      Play("wait 2");
    }
    EXPECT_EQ(Perches() != before, isFlocking);
    EXPECT_EQ(TheLevel().map->flockController->isLockFlock, !isFlocking);
  }
}

TEST_F(FlockTest, AFlockTakesOnlyBirdsCloserThanItsReachToTheLeader) {
  Open(Simple(2, 4));
  FlockController& flock = *TheLevel().map->flockController;
  flock.isLockFlock = true;
  flock.percentFlyAround = 0;
  flock.minNumBirdFlock = 4;
  flock.maxNumBirdFlock = 5;
  const Ref<BirdBase> a = Bird(0);
  const Ref<BirdBase> b = Bird(1);
  flock.distanceBetweenFlock = Distance(a->Position(), b->Position());
  flock.FlockRandomType({a, b});
  const int flying = (a->fsm->state != FSMBird::StateFSM::Idle) + (b->fsm->state != FSMBird::StateFSM::Idle);
  EXPECT_EQ(flying, 1);

  // Everyone is taken by a lonely loop: no flock follows.
  const Ref<BirdBase> c = Bird(2);
  flock.percentFlyAround = 100;
  flock.FlockRandomType({c});
  EXPECT_EQ(c->fsm->state, FSMBird::StateFSM::FlyAroundCheckPoint);
}

// Idle birds take off every 5 to 10 seconds, whether or not anybody touches the garden.
TEST_F(FlockTest, TheFlockTicksEveryFiveToTenSecondsTouchedOrNot) {
  Open(Simple(2, 4));
  FlockController& flock = *TheLevel().map->flockController;
  EXPECT_EQ(flock.minTimeCallFlock, 5);
  EXPECT_EQ(flock.maxTimeCallFlock, 10);
  EXPECT_GE(flock.timeCallFlock, 5);
  EXPECT_LE(flock.timeCallFlock, 10);
  // So that no flight resets the clock.
  flock.timeCallFlock = 1000;
  const auto clockOver = [&](const std::string& wait) {
    const float before = flock.timerCallFlock;
    Play(wait);
    return flock.timerCallFlock - before;
  };
  constexpr float kFrames = 0.05f;
  Play(kTouch);
  EXPECT_NEAR(clockOver("wait 2"), 2, kFrames);
  Play("wait 6");
  EXPECT_NEAR(clockOver("wait 3"), 3, kFrames);
}

}  // namespace
}  // namespace pelmora
