#include "birds/bird_tutorials.h"
#include "birds/extral_play_controller.h"
#include "birds/lock_stand_extral.h"
#include "engine/graphics/rig.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// A goal bird of kind 0 held on a stand at perch 5; its keys hang on birds at perches 6 and 7, each one of a pair.
class StandTest : public BirdTest {
 protected:
  static constexpr int kHeldPerch = 5;
  static constexpr int kFirstKeyPerch = 6;
  static constexpr int kSecondKeyPerch = 7;

  // At `number`, and with `ones` birds of kind 1 beside the first key bird.
  void OpenStand(int secondKeyKind, std::vector<float> values, int number = kLevel, int ones = 3) {
    LevelConfig level = Simple(3, ones);
    level.requirements[0].numRequire = 4;
    level.birdLevelData.push_back({.idBird = 2, .total = 1});
    level.specialPoints = {{.idSlot = kHeldPerch, .idBird = 0},
                           {.idSlot = kFirstKeyPerch, .idBird = 1},
                           {.idSlot = kSecondKeyPerch, .idBird = secondKeyKind}};
    level.extralsConfig = {{.type = ExtralPlayType::LockStand,
                            .positionData = {.idCheckPoint = kHeldPerch, .idBird = 0},
                            .extralValues = std::move(values)}};
    Open(level, number);
    Play("wait 3");
    ASSERT_TRUE(Level::Instance()->extralPlayController->IsAllExtralReady());
  }

  static LockStandExtral& Stand() {
    return dynamic_cast<LockStandExtral&>(*Level::Instance()->extralPlayController->extralInGame.at(0));
  }
  static BirdBase& At(int perch) { return *TheLevel().map->FindById(perch)->birdOn; }
  static std::vector<Ref<BirdBase>> Plain(int kind) {
    std::vector<Ref<BirdBase>> birds;
    for (const Ref<BirdBase>& bird : *TheLevel().birdsInLevel.Find(kind)) {
      if (!bird->IsHasExtral() && bird->isBirdInGadern) birds.push_back(bird);
    }
    return birds;
  }
};

TEST_F(StandTest, EachKeyBirdsPairSendsItsKeyAndTheBirdIsFreeOnceTheLastLockHasOpened) {
  OpenStand(2, {0, kFirstKeyPerch, 1, kSecondKeyPerch, 2});
  const Ref<BirdBase> held = At(kHeldPerch);
  const Ref<BirdBase> firstKey = At(kFirstKeyPerch);
  const Ref<BirdBase> secondKey = At(kSecondKeyPerch);
  LockStandExtral& stand = Stand();
  ASSERT_EQ(stand.TotalLocked(), 2);
  EXPECT_TRUE(held->IsLockMove());
  EXPECT_EQ(firstKey->HasExtralCount(), 1);
  // One lock for each key, in the key's colour, at a third and two thirds of the row.
  const PrisonLockStand& prison = stand.Prison();
  const Vec2 left = prison.posLeftLock->WorldPosition();
  const Vec2 right = prison.posRightLock->WorldPosition();
  for (int k = 0; k < 2; ++k) {
    const Rig& lock = *stand.KeyElements()[k].lockObj;
    EXPECT_TRUE(lock.GetNode().IsActive());
    const Vec2 expected = left + (right - left) * ((k + 1) / 3.0f);
    EXPECT_NEAR(Distance(lock.GetNode().WorldPosition(), expected), 0, 1e-3f) << k;
  }
  EXPECT_NEAR(Distance(prison.GetPosLock(1, 1), (left + right) * 0.5f), 0, 1e-4f);
  EXPECT_NEAR(Distance(prison.GetPosLock(3, 3), left + (right - left) * 0.75f), 0, 1e-4f);

  TapBird(*held);
  EXPECT_TRUE(held->isBirdInGadern);
  // A pair of a key's kind without its key bird claims nothing.
  const std::vector<Ref<BirdBase>> ones = Plain(1);
  TapBird(*ones[0]);
  TapBird(*ones[1]);
  EXPECT_EQ(stand.NumLocked(), 0);

  TapBird(*firstKey);
  TapBird(*ones[2]);
  EXPECT_EQ(stand.NumLocked(), 1);
  EXPECT_EQ(stand.state, StateExtral::Life);
  Play("wait 3");
  EXPECT_TRUE(held->IsLockMove());

  TapBird(*Plain(2)[0]);
  TapBird(*secondKey);
  EXPECT_EQ(stand.state, StateExtral::Success);
  EXPECT_EQ(stand.FinalBirdHasKey(), secondKey);
  // Claimed is not open: the key still has to fly, unlock its lock, and the stand to open.
  EXPECT_TRUE(held->IsLockMove());
  Play("wait 5");
  EXPECT_FALSE(held->IsLockMove());
  EXPECT_EQ(held->HasExtralCount(), 0);
  EXPECT_FALSE(stand.Prison().body->IsActive());
  TapBird(*held);
  EXPECT_FALSE(held->isBirdInGadern);
}

TEST_F(StandTest, KeysOfOneKindGoToThePairThatTakesTheirOwnBirdOneAPair) {
  // The trailing perch is half a pair, and is not read as a third key on the first key bird.
  OpenStand(1, {0, kFirstKeyPerch, 1, kSecondKeyPerch, 1, kFirstKeyPerch});
  LockStandExtral& stand = Stand();
  ASSERT_EQ(stand.TotalLocked(), 2);
  const Ref<BirdBase> firstKey = At(kFirstKeyPerch);
  const Ref<BirdBase> secondKey = At(kSecondKeyPerch);
  EXPECT_EQ(firstKey->HasExtralCount(), 1);

  // The second key bird's pair claims the second key, though the first comes first: its bird is still perched.
  TapBird(*secondKey);
  TapBird(*Plain(1)[0]);
  EXPECT_FALSE(stand.KeyElements()[0].isClear);
  EXPECT_TRUE(stand.KeyElements()[1].isClear);
  EXPECT_EQ(stand.NumLocked(), 1);
  Play("wait 2");

  // The first key bird's pair then claims the first key, and the stand opens.
  TapBird(*firstKey);
  TapBird(*Plain(1)[0]);
  EXPECT_TRUE(stand.KeyElements()[0].isClear);
  EXPECT_EQ(stand.state, StateExtral::Success);
  Play("wait 5");
  EXPECT_FALSE(At(kHeldPerch).IsLockMove());
}

TEST_F(StandTest, TwoKeyBirdsInOnePairClaimOnlyTheFirstKey) {
  OpenStand(1, {0, kFirstKeyPerch, 1, kSecondKeyPerch, 1});
  LockStandExtral& stand = Stand();
  TapBird(At(kFirstKeyPerch));
  TapBird(At(kSecondKeyPerch));
  EXPECT_TRUE(stand.KeyElements()[0].isClear);
  EXPECT_FALSE(stand.KeyElements()[1].isClear);
  EXPECT_EQ(stand.state, StateExtral::Life);
  // Its bird has left, so the next pair of the kind claims the second.
  Play("wait 2");
  const std::vector<Ref<BirdBase>> ones = Plain(1);
  TapBird(*ones[0]);
  TapBird(*ones[1]);
  EXPECT_TRUE(stand.KeyElements()[1].isClear);
  EXPECT_EQ(stand.state, StateExtral::Success);
}

// The lesson at the stand's first level: two steps for each key kind, one pair of each, and done after the last.
TEST_F(StandTest, TheLessonTeachesEachKeyKindInTurnAndIsDoneOnlyAfterTheLast) {
  OpenStand(2, {0, kFirstKeyPerch, 1, kSecondKeyPerch, 2}, 40, 1);
  Play("until visible TutorialLockStand/tutObjExtral\n until visible TutorialLockStand/tutObjSolve");
  EXPECT_EQ(TutorialLockStandExtral::NumIDBirdSolver(), 2);
  TapBird(At(kFirstKeyPerch));
  TapBird(*Plain(1).front());
  // One key kind taught: the counter is down by one, and the lesson goes on with the other.
  EXPECT_EQ(TutorialLockStandExtral::NumIDBirdSolver(), 1);
  Play("expect absent IS_DONE_TUTtut_extral_6\n expect visible TutorialLockStand/handTut");
  TapBird(At(kSecondKeyPerch));
  Play("expect absent IS_DONE_TUTtut_extral_6");
  TapBird(*Plain(2).front());
  EXPECT_EQ(TutorialLockStandExtral::NumIDBirdSolver(), 0);
  Play("expect pref IS_DONE_TUTtut_extral_6 1\n expect hidden TutorialLockStand");
}

}  // namespace
}  // namespace pelmora
