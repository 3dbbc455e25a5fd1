#include "birds/egg_lock_bird_extral.h"
#include "birds/extral_play_controller.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rig.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// A goal bird of kind 0 in an egg at perch 5; the hammer of skin 2 hangs on the bird of kind 1 at perch 6.
class EggTest : public BirdTest {
 protected:
  static constexpr int kEggPerch = 5;
  static constexpr int kHammerPerch = 6;

  void SetUp() override {
    LevelConfig level = Simple(3, 5);
    level.requirements[0].numRequire = 4;
    level.specialPoints = {{.idSlot = kEggPerch, .idBird = 0}, {.idSlot = kHammerPerch, .idBird = 1}};
    level.extralsConfig = {{.type = ExtralPlayType::EggLock,
                            .positionData = {.idCheckPoint = kEggPerch, .idBird = 0},
                            .extralValues = {kHammerPerch, 1, 2}}};
    Open(level);
    Play("wait 2.5");
    ASSERT_TRUE(Level::Instance()->extralPlayController->IsAllExtralReady());
  }

  static EggLockBirdExtral& Egg() {
    return dynamic_cast<EggLockBirdExtral&>(*Level::Instance()->extralPlayController->extralInGame.at(0));
  }
};

TEST_F(EggTest, AnyPairOfTheHammersKindSolvesTheEggButItBreaksOnlyAfterTheHammerBirdsOwnPair) {
  const Ref<BirdBase> held = At(kEggPerch);
  const Ref<BirdBase> hammerBird = At(kHammerPerch);
  EggLockBirdExtral& egg = Egg();
  // Shut: the bird is out of sight, takes no tap, and its kind matches no other.
  EXPECT_TRUE(held->IsLockMove());
  EXPECT_EQ(held->id, EggLockBirdExtral::kHiddenKind);
  EXPECT_FALSE(held->GetNode().Find("scaleBody")->IsActive());
  EXPECT_EQ(hammerBird->HasExtralCount(), 1);
  // The hammer of skin 2 hangs under its bird.
  const Node* const hammer = hammerBird->GetNode().Find("hammer");
  ASSERT_TRUE(hammer);
  EXPECT_EQ(hammer->Get<Image>()->GetSprite().Name(), "extrals/hammer_sun");
  EXPECT_FALSE(held->IsCanSellect());

  // Two others of the hammer's kind solve the egg, which still waits for the hammer's bird.
  const std::vector<Ref<BirdBase>> others = Plain(1);
  TapBird(*others[0]);
  TapBird(*others[1]);
  Play("wait 1.5");
  EXPECT_EQ(egg.state, StateExtral::Success);
  EXPECT_TRUE(held->IsLockMove());
  EXPECT_EQ(held->id, EggLockBirdExtral::kHiddenKind);

  // The hammer's bird and its pair: the hammer flies over and the egg cracks; the bird is free once it has.
  TapBird(*hammerBird);
  TapBird(*others[2]);
  const Rig& shell = *egg.GetNode().Find("body")->Get<Rig>();
  for (int frame = 0; frame < 600 && shell.CurrentClip() != "3-break"; ++frame) Step();
  ASSERT_EQ(shell.CurrentClip(), "3-break");
  EXPECT_TRUE(held->GetNode().Find("scaleBody")->IsActive());
  EXPECT_TRUE(held->IsLockMove());
  Play("wait 1");
  EXPECT_FALSE(held->IsLockMove());
  EXPECT_EQ(held->id, 0);
  EXPECT_EQ(held->HasExtralCount(), 0);
  EXPECT_EQ(hammerBird->HasExtralCount(), 0);
  TapBird(*held);
  EXPECT_FALSE(held->isBirdInGadern);
}

}  // namespace
}  // namespace pelmora
