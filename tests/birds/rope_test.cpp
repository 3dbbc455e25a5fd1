#include "birds/boom_extral.h"
#include "birds/extral_play_controller.h"
#include "birds/lock_bird_extral.h"
#include "birds/rope_extral.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// A rope from the goal bird of kind 0 at perch 5 to the bird of kind 1 at perch 6.
class RopeTest : public BirdTest {
 protected:
  static constexpr int kOriginPerch = 5;
  static constexpr int kTiedPerch = 6;
  static constexpr int kOtherPerch = 7;

  // `other` sits on perch 7, as a bird of kind 2 when the cage's key needs one.
  void OpenRope(std::vector<float> values, std::optional<ExtralPlayData> other = std::nullopt, int otherKind = 0) {
    LevelConfig level = Simple(3, 5);
    level.requirements[0].numRequire = 4 + (otherKind == 0 ? 1 : 0);
    if (otherKind != 0) level.birdLevelData.push_back({.idBird = otherKind, .total = 1});
    level.specialPoints = {{.idSlot = kOriginPerch, .idBird = 0},
                           {.idSlot = kTiedPerch, .idBird = 1},
                           {.idSlot = kOtherPerch, .idBird = otherKind}};
    if (other) level.extralsConfig.push_back(*other);
    level.extralsConfig.push_back({.type = ExtralPlayType::Rope,
                                   .positionData = {.idCheckPoint = kOriginPerch, .idBird = 0},
                                   .extralValues = std::move(values)});
    Open(level);
    Play("wait 3");
    ASSERT_TRUE(Level::Instance()->extralPlayController->IsAllExtralReady());
  }

  static RopeExtral& TheRope() {
    return dynamic_cast<RopeExtral&>(*Level::Instance()->extralPlayController->extralInGame.back());
  }
  static BirdBase& At(int perch) { return *TheLevel().map->FindById(perch)->birdOn; }
  static std::vector<Ref<BirdBase>> Plain(int kind) {
    std::vector<Ref<BirdBase>> birds;
    for (const Ref<BirdBase>& bird : *TheLevel().birdsInLevel.Find(kind)) {
      if (!bird->IsHasExtral() && !bird->IsLockMove() && bird->isBirdInGadern) birds.push_back(bird);
    }
    return birds;
  }
  void TapBird(const BirdBase& bird, double wait = 0.6) {
    Play(fmt::format("tap Birds/{}\n wait {}", bird.GetNode().Name(), wait));
  }
};

TEST_F(RopeTest, EitherBirdTakesTheGroupIntoAnEmptyHouseAndTheRopeGoesOnceBothHaveArrived) {
  OpenRope({kTiedPerch, 1, kOtherPerch}, ExtralPlayData{.type = ExtralPlayType::Boom,
                                                        .positionData = {.idCheckPoint = kOtherPerch, .idBird = 0},
                                                        .extralValues = {10}});
  const Ref<BirdBase> origin = At(kOriginPerch);
  const Ref<BirdBase> tied = At(kTiedPerch);
  const Ref<BirdBase> other = At(kOtherPerch);
  RopeExtral& rope = TheRope();
  // Only whole pairs tie birds: the bomb's bird after them is not roped.
  ASSERT_EQ(rope.ConnectsData().size(), 1);
  EXPECT_FALSE(other->isRoping);
  EXPECT_TRUE(origin->isRoping && tied->isRoping);
  EXPECT_EQ(tied->HasExtralCount(), 1);
  const Ref<RopeBridge> line = rope.Ropes().front();
  EXPECT_TRUE(line->IsInited());
  EXPECT_EQ(line->OwnSorting()->order, std::min(origin->SortingOrder(), tied->SortingOrder()) - 10);

  // With a place of the house taken, no bird of the group goes.
  const Ref<BirdBase> plain = Plain(1).front();
  TapBird(*plain, 0.3);
  TapBird(*origin);
  TapBird(*tied);
  EXPECT_TRUE(origin->isBirdInGadern && tied->isBirdInGadern);
  EXPECT_FALSE(rope.IsDraged());
  Play("key space\n wait 2");
  auto& bomb = dynamic_cast<BoomExtral&>(*Level::Instance()->extralPlayController->extralInGame.front());
  EXPECT_EQ(bomb.TimeCoolDown(), 9);

  // The tied bird takes its origin along: two places, two moves on the bomb, the chosen bird first.
  TapBird(*tied, 0.1);
  EXPECT_FALSE(tied->isBirdInGadern);
  EXPECT_FALSE(origin->isBirdInGadern);
  EXPECT_TRUE(rope.IsDraged());
  EXPECT_EQ(bomb.TimeCoolDown(), 7);
  EXPECT_EQ(TheLevel().slotController->slots[0]->birdOn, tied);
  EXPECT_FALSE(origin->isRoping || tied->isRoping);
  EXPECT_TRUE(origin->birdsDependence.empty());
  EXPECT_EQ(tied->HasExtralCount(), 0);
  // The rope stays until both have reached the house; then its line fades.
  EXPECT_TRUE(line->IsInited());
  EXPECT_EQ(line->OwnSorting()->layer, bird_layer::Of(bird_layer::kBirdSlot));
  Play("wait 2.5");
  EXPECT_FALSE(line->IsInited());
  EXPECT_EQ(line->Width(), 0);
  // The origin is of another kind, so it comes back as a free bird.
  Play("wait 2");
  EXPECT_TRUE(origin->isBirdInGadern);
  EXPECT_FALSE(origin->IsLockMove());
}

TEST_F(RopeTest, ARopeAloneLetsPlayBeginAtOnce) {
  // The fixture asserts that every obstacle is ready; the rope is the level's only one.
  OpenRope({kTiedPerch, 1});
  EXPECT_TRUE(TheRope().isReady);
  EXPECT_TRUE(At(kTiedPerch).isRoping);
}

TEST_F(RopeTest, EachBirdKeepsItsOwnLocksAndTheGroupIsLockedWhileAnyHasOne) {
  OpenRope({kTiedPerch, 1},
           ExtralPlayData{.type = ExtralPlayType::LockBird,
                          .positionData = {.idCheckPoint = kOriginPerch, .idBird = 0},
                          .extralValues = {kOtherPerch, 2}},
           2);
  const Ref<BirdBase> origin = At(kOriginPerch);
  const Ref<BirdBase> tied = At(kTiedPerch);
  // The caged origin locks the bird tied to it, whose own count stays nil.
  EXPECT_TRUE(tied->IsLockMove());
  EXPECT_EQ(tied->LockMoveCount(), 0);
  EXPECT_EQ(origin->LockMoveCount(), 1);
  EXPECT_EQ(TheRope().BirdsConnectLockMoveFirst(), std::vector<Ref<BirdBase>>{origin});
  TapBird(*tied);
  EXPECT_TRUE(tied->isBirdInGadern);

  // Two more locks on the tied bird: each bird's count is its own, and one release frees nobody but that one lock.
  tied->SetLockMove(true);
  tied->SetLockMove(true);
  EXPECT_EQ(origin->LockMoveCount(), 1);
  EXPECT_EQ(tied->LockMoveCount(), 2);
  tied->SetLockMove(false);
  EXPECT_TRUE(origin->IsLockMove());
  tied->SetLockMove(false);
  EXPECT_EQ(tied->LockMoveCount(), 0);
  EXPECT_TRUE(tied->IsLockMove());

  // The cage opens when the key bird leaves in its pair; then the whole group is free at once.
  TapBird(At(kOtherPerch));
  TapBird(*Plain(2).front());
  Play("wait 3");
  EXPECT_FALSE(origin->IsLockMove());
  EXPECT_FALSE(tied->IsLockMove());
  EXPECT_TRUE(TheRope().BirdsConnectLockMoveFirst().empty());
  TapBird(*origin);
  EXPECT_FALSE(origin->isBirdInGadern);
  EXPECT_FALSE(tied->isBirdInGadern);
}

}  // namespace
}  // namespace pelmora
