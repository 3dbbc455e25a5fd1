#include "birds/extral_play_controller.h"
#include "birds/lock_bird_extral.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// A goal bird of kind 0 caged at perch 5; its key hangs on the bird of kind 1 at perch 6.
class CageTest : public BirdTest {
 protected:
  static constexpr int kCagePerch = 5;
  static constexpr int kKeyPerch = 6;

  void SetUp() override {
    LevelConfig level = Simple(3, 5);
    level.requirements[0].numRequire = 4;
    level.specialPoints = {{.idSlot = kCagePerch, .idBird = 0}, {.idSlot = kKeyPerch, .idBird = 1}};
    level.extralsConfig = {{.type = ExtralPlayType::LockBird,
                            .positionData = {.idCheckPoint = kCagePerch, .idBird = 0},
                            .extralValues = {kKeyPerch, 1}}};
    Open(level);
    Play("wait 2");
    ASSERT_TRUE(Level::Instance()->extralPlayController->IsAllExtralReady());
  }
};

TEST_F(CageTest, OnlyThePairOfTheKeyBirdOpensTheCageAndTheBirdIsFreeOnceItHasOpened) {
  const Ref<BirdBase> caged = At(kCagePerch);
  const Ref<BirdBase> keyBird = At(kKeyPerch);
  auto& cage = dynamic_cast<LockBirdExtral&>(*Level::Instance()->extralPlayController->extralInGame.at(0));
  EXPECT_TRUE(caged->IsLockMove());
  EXPECT_EQ(keyBird->HasExtralCount(), 1);
  // A caged bird takes no tap.
  TapBird(*caged);
  EXPECT_TRUE(caged->isBirdInGadern);

  // Two others of the key's kind leave the cage shut.
  const std::vector<Ref<BirdBase>> others = Plain(1);
  TapBird(*others[0]);
  TapBird(*others[1]);
  Play("wait 1.5");
  EXPECT_EQ(cage.state, StateExtral::Life);
  EXPECT_TRUE(caged->IsLockMove());

  // The key bird first, then its pair: the cage opens after their merge, and only then frees its bird.
  TapBird(*keyBird);
  EXPECT_EQ(cage.state, StateExtral::Life);
  TapBird(*others[2]);
  EXPECT_EQ(cage.state, StateExtral::Success);
  EXPECT_TRUE(caged->IsLockMove());
  // The key flies from the house up to the cage.
  Play("wait 3");
  EXPECT_FALSE(caged->IsLockMove());
  EXPECT_EQ(caged->HasExtralCount(), 0);
  EXPECT_EQ(keyBird->HasExtralCount(), 0);
  TapBird(*caged);
  EXPECT_FALSE(caged->isBirdInGadern);
}

}  // namespace
}  // namespace pelmora
