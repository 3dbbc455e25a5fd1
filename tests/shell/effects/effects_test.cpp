/*
 * Exercises the reward effects and the pool of burst effects. The tests spawn effects, let time
 * pass at a chosen time scale, and then look at the visible texts, the callback counters and the
 * child nodes. Child counts tell whether an effect was reused or newly made.
 */
#include <set>

#include "shell/effects/fx_controller.h"
#include "support/reward_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EffectsTest = RewardTest;

TEST_F(EffectsTest, AmountsFloatUpWhileTheGameIsPausedAndTheirEffectsAreReused) {
  FrameTime::SetScale(0);
  Effects().SpawnEffect_FlyUp({}, GiftType::Coin, -5);
  Effects().SpawnEffect_FlyUp({}, GiftType::Coin, 0, kWhite, {.isSpawnItemPlayer = true});
  Effects().SpawnEffect_FlyUp({}, GiftType::Health, 3600, kWhite, {.isUnlimitedItem = true});
  EXPECT_THAT(FloatingAmounts(), ElementsAre("-5", "+0", "1h"));

  // The amount marked isSpawnItemPlayer is gone by now, while the others last longer. The time
  // scale is still 0, so real time drives them.
  Pass(1.5);
  EXPECT_THAT(FloatingAmounts(), ElementsAre("-5", "1h"));
  Pass(2);
  EXPECT_THAT(FloatingAmounts(), IsEmpty());

  Effects().SpawnEffectText_FlyUp({}, "Hello");
  EXPECT_THAT(Texts(Effects(), "textContent"), ElementsAre("Hello"));
  EXPECT_THAT(FloatingAmounts(), IsEmpty());
  // Four effects were spawned, yet there are three nodes, so the last one took over a finished
  // effect.
  EXPECT_EQ(Effects().GetNode().ChildCount(), 3);
}

TEST_F(EffectsTest, EachBurstCallsBackFromItsOwnPieces) {
  const Vec2 counter{3, 10};
  // The bursts hold references to these counters, so the counters have to outlive the time passed
  // below.
  int first = 0, last = 0, every = 0, never = 0;
  const auto count = [](int& calls) { return Action(Owner::Forever(), [&calls] { ++calls; }); };
  Effects().SpawnEffect_GoDestination2({}, GiftType::Coin, count(first), counter, 10);
  Effects().SpawnEffect_GoDestinationScale({}, GiftType::HammerStory, count(last), counter, 10, {.jumpPower = 200});
  Effects().SpawnEffect_GoDestination({}, GiftType::None, count(every), counter);
  // With 0 pieces nothing can arrive, so this callback must not run.
  Effects().SpawnEffect_GoDestinationScale({}, GiftType::Coin, count(never), counter, 0);

  Pass(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 0);
  Pass(1);
  EXPECT_THAT((std::vector{first, last, never}), ElementsAre(1, 1, 0));
  // This burst calls back once for each piece. No count is passed, so the number may be anything
  // from 7 to 9.
  EXPECT_THAT(every, testing::AllOf(testing::Ge(7), testing::Le(9)));
  for (const Node* piece : Effects().GetNode().Children()) {
    EXPECT_LT(Distance(piece->Find("childObj")->WorldPosition(), counter), 0.01f);
  }
}

TEST_F(EffectsTest, TheBurstPoolGrowsWhenBusyAndFreesItselfInGameTime) {
  FXController& pool = *GameController::ThisRun().fXController;
  const int copiesAtStart = pool.GetNode().ChildCount();
  Node& first = pool.GetFX(FXController::TypeFX::MergeTile);
  std::set taken{&first};
  // Together with `first` this takes one more than the pool starts with, so exactly one copy has
  // to be added.
  for (int i = 0; i < FXController::kCopiesAtStart; ++i) taken.insert(&pool.GetFX(FXController::TypeFX::MergeTile));
  EXPECT_EQ(taken.size(), 11u);
  EXPECT_EQ(pool.GetNode().ChildCount(), copiesAtStart + 1);

  FrameTime::SetScale(0);
  // Two real seconds at scale 0 free nothing, because the burst's life counts in game time.
  Pass(2);
  EXPECT_TRUE(first.IsActive());
  FrameTime::SetScale(1);
  Pass(2);
  EXPECT_EQ(&pool.GetFX(FXController::TypeFX::MergeTile), &first);
}

}  // namespace
}  // namespace pelmora
