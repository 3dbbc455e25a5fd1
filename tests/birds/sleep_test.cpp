#include "birds/extral_play_controller.h"
#include "birds/sleep_bird_extral.h"
#include "engine/graphics/rig.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// Goal birds of kind 0 asleep at perches 5 and 8; the clock hangs on the bird of kind 1 at perch 6. The entry's last
// value, 9, is a lone perch with no kind: the bird there stays awake.
class SleepTest : public BirdTest {
 protected:
  static constexpr int kClockPerch = 6;
  static constexpr int kLonePerch = 9;

  void SetUp() override {
    LevelConfig level = Simple(3, 5);
    level.requirements[0].numRequire = 4;
    level.specialPoints = {{.idSlot = 5, .idBird = 0},
                           {.idSlot = kClockPerch, .idBird = 1},
                           {.idSlot = 8, .idBird = 0},
                           {.idSlot = kLonePerch, .idBird = 1}};
    level.extralsConfig = {{.type = ExtralPlayType::SleepBird,
                            .positionData = {.idCheckPoint = kClockPerch, .idBird = 1},
                            .extralValues = {5, 0, 8, 0, kLonePerch}}};
    Open(level);
    Play("wait 2.5");
    ASSERT_TRUE(Level::Instance()->extralPlayController->IsAllExtralReady());
  }

  static SleepBirdExtral& Sleep() {
    return dynamic_cast<SleepBirdExtral&>(*Level::Instance()->extralPlayController->extralInGame.at(0));
  }
};

TEST_F(SleepTest, TheSleepersWakeOnlyAfterTheClockBirdsOwnPairAndCanBeChosenOnceAwake) {
  SleepBirdExtral& sleep = Sleep();
  ASSERT_EQ(sleep.birdsSleep.size(), 2U);
  const Ref<BirdBase> clockBird = At(kClockPerch);
  const Ref<BirdBase> sleeper = sleep.birdsSleep[0];
  EXPECT_EQ(sleeper.Get(), &At(5));
  for (const Ref<BirdBase>& bird : sleep.birdsSleep) {
    EXPECT_TRUE(bird->IsLockMove());
    EXPECT_EQ(bird->HasExtralCount(), 1);
    EXPECT_EQ(bird->Body().CurrentClip(), BirdBase::SLEEP);
  }
  for (const Ref<Node>& marker : sleep.ZsleepLst) EXPECT_TRUE(marker->IsActiveInTree());
  EXPECT_FALSE(At(kLonePerch).IsLockMove());
  TapBird(*sleeper);
  EXPECT_TRUE(sleeper->isBirdInGadern);

  // Two others of the clock's kind solve it, but the clock waits for its own bird.
  const std::vector<Ref<BirdBase>> others = Plain(1);
  ASSERT_GE(others.size(), 3U);
  TapBird(*others[0]);
  TapBird(*others[1]);
  Play("wait 1.5");
  EXPECT_EQ(sleep.state, StateExtral::Success);
  EXPECT_TRUE(sleeper->IsLockMove());
  EXPECT_EQ(sleeper->Body().CurrentClip(), BirdBase::SLEEP);

  // The clock's bird and its pair: the clock rings, and each sleeper can be chosen once it has woken.
  TapBird(*clockBird);
  TapBird(*others[2]);
  for (int frame = 0; frame < 600 && sleeper->Body().CurrentClip() != BirdBase::WAKE_UP; ++frame) Step();
  ASSERT_EQ(sleeper->Body().CurrentClip(), BirdBase::WAKE_UP);
  EXPECT_TRUE(sleeper->IsLockMove());
  EXPECT_EQ(sleeper->HasExtralCount(), 0);
  EXPECT_EQ(clockBird->HasExtralCount(), 0);
  for (const Ref<Node>& marker : sleep.ZsleepLst) EXPECT_FALSE(marker->IsActiveInTree());
  Play("wait 1");
  for (const Ref<BirdBase>& bird : sleep.birdsSleep) EXPECT_FALSE(bird->IsLockMove());
  TapBird(*sleeper);
  EXPECT_FALSE(sleeper->isBirdInGadern);
  // The clock rings a while, then goes.
  Play("wait 3");
  EXPECT_FALSE(sleep.GetNode().IsActive());
}

}  // namespace
}  // namespace pelmora
