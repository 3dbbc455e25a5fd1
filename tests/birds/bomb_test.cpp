#include "birds/boom_extral.h"
#include "birds/extral_play_controller.h"
#include "engine/graphics/label.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// Four birds of goal kind 0 and six of filler kind 1; one of each kind, at perches 5 and 6, carries a bomb.
class BombTest : public BirdTest {
 protected:
  static constexpr int kGoalBombPerch = 5;
  static constexpr int kFillerBombPerch = 6;

  void OpenBombs(float goalMoves, float fillerMoves) {
    LevelConfig level = Simple(3, 5);
    level.requirements[0].numRequire = 4;
    level.specialPoints = {{.idSlot = kGoalBombPerch, .idBird = 0}, {.idSlot = kFillerBombPerch, .idBird = 1}};
    level.extralsConfig = {Bomb(kGoalBombPerch, 0, goalMoves), Bomb(kFillerBombPerch, 1, fillerMoves)};
    Open(level);
    Play("wait 1.5");
    ASSERT_TRUE(Level::Instance()->extralPlayController->IsAllExtralReady());
  }

  static ExtralPlayData Bomb(int perch, int kind, float moves) {
    return {
        .type = ExtralPlayType::Boom, .positionData = {.idCheckPoint = perch, .idBird = kind}, .extralValues = {moves}};
  }

  static BoomExtral& BombAt(int index) {
    return dynamic_cast<BoomExtral&>(*Level::Instance()->extralPlayController->extralInGame.at(index));
  }
  static std::string Shown(const BoomExtral& bomb) { return bomb.GetNode().Find("coolDownTxt")->Get<Label>()->Text(); }
  static BirdBase& Carrier(int perch) { return *TheLevel().map->FindById(perch)->birdOn; }
};

TEST_F(BombTest, EveryBirdSentCountsOnEachBombButThePairOfItsOwnBird) {
  OpenBombs(14, 9);
  BoomExtral& goalBomb = BombAt(0);
  BoomExtral& fillerBomb = BombAt(1);
  EXPECT_EQ(Shown(goalBomb), "14");
  EXPECT_FALSE(goalBomb.IsWarning());

  // A pair of the bomb's kind that leaves the bomb's bird on its perch takes two moves and defuses nothing.
  const std::vector<Ref<BirdBase>> goals = Plain(0);
  TapBird(*goals[0]);
  TapBird(*goals[1]);
  EXPECT_EQ(goalBomb.TimeCoolDown(), 12);
  EXPECT_EQ(fillerBomb.TimeCoolDown(), 7);
  EXPECT_EQ(goalBomb.state, StateExtral::Life);

  // The bomb's bird first: a move. Its pair defuses it, and takes a move from the other bomb only.
  TapBird(Carrier(kGoalBombPerch));
  EXPECT_EQ(goalBomb.TimeCoolDown(), 11);
  TapBird(*goals[2]);
  EXPECT_EQ(goalBomb.TimeCoolDown(), 11);
  EXPECT_EQ(fillerBomb.TimeCoolDown(), 5);
  EXPECT_EQ(goalBomb.state, StateExtral::Success);
  EXPECT_TRUE(fillerBomb.IsWarning());
  EXPECT_EQ(Shown(fillerBomb), "5");
  EXPECT_EQ(Carrier(kFillerBombPerch).HasExtralCount(), 1);
  // The goal is met with a bomb still counting.
  Play("until state Win");
}

TEST_F(BombTest, TheLastMoveGoesOffAndARevivedBombLeavesAnOrdinaryBird) {
  OpenBombs(2.5f, 9);
  BoomExtral& bomb = BombAt(0);
  EXPECT_EQ(Shown(bomb), "2.5");
  EXPECT_TRUE(bomb.IsWarning());
  const std::vector<Ref<BirdBase>> fillers = Plain(1);
  TapBird(*fillers[0]);
  EXPECT_EQ(Shown(bomb), "1.5");
  TapBird(*fillers[1]);
  EXPECT_EQ(Shown(bomb), "0.5");
  // The third move goes off even though it begins another pair.
  TapBird(*Plain(0)[0]);
  EXPECT_EQ(Shown(bomb), "0");
  EXPECT_EQ(bomb.state, StateExtral::Fail);
  EXPECT_EQ(Controller().State(), StateGame::Lose);
  Play("until visible ReviveBox\n expect visible obstaclePicture");
  EXPECT_EQ(BombAt(1).TimeCoolDown(), 6);

  Play("wait 0.6\n tap reviveByCoinBtn\n until state Playing\n wait 0.6");
  BirdBase& carrier = Carrier(kGoalBombPerch);
  EXPECT_EQ(carrier.HasExtralCount(), 0);
  EXPECT_TRUE(carrier.GetNode().Find("scaleBody")->IsActive());
  EXPECT_EQ(bomb.state, StateExtral::Fail);
  // The other bomb counts again from its start.
  EXPECT_EQ(BombAt(1).TimeCoolDown(), 9);
  TapBird(carrier);
  EXPECT_EQ(bomb.TimeCoolDown(), 0);
  EXPECT_EQ(BombAt(1).TimeCoolDown(), 8);
}

TEST_F(BombTest, ABadEntryIsLeftOutBeforeItBindsABird) {
  LevelConfig level = Simple(3, 5);
  level.requirements[0].numRequire = 4;
  level.specialPoints = {{.idSlot = kGoalBombPerch, .idBird = 0}, {.idSlot = kFillerBombPerch, .idBird = 1}};
  level.extralsConfig = {Bomb(kGoalBombPerch, 0, 0),
                         Bomb(kFillerBombPerch, 1, 4),
                         {.type = ExtralPlayType::Rope,
                          .positionData = {.idCheckPoint = kGoalBombPerch, .idBird = 0},
                          .extralValues = {kFillerBombPerch, 1, 900, 1}}};
  Open(level);
  Play("wait 1.5");
  EXPECT_EQ(Level::Instance()->extralPlayController->extralInGame.size(), 1);
  EXPECT_EQ(Carrier(kGoalBombPerch).HasExtralCount(), 0);
  EXPECT_EQ(Carrier(kFillerBombPerch).HasExtralCount(), 1);
  EXPECT_TRUE(Level::Instance()->extralPlayController->IsAllExtralReady());
}

}  // namespace
}  // namespace pelmora
