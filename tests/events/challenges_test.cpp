/*
 * Drives the challenge tracks and the royal pass through the running game: a test adds items to a
 * track, returns to the home scene and lets frames pass until the waiting step is paid. Tracks
 * keep their item count and reached step in stored data, while thresholds and rewards come from
 * the current segment's config, which tests edit in place before the scene loads. Later tests go
 * through whole levels, where collectibles on the board become credit.
 */
#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "engine/scene/scenes.h"
#include "events/challenges/challenge_controller.h"
#include "events/challenges/challenge_gameplay_controller.h"
#include "events/challenges/item_challenge.h"
#include "events/royal_pass/royal_pass_challenge.h"
#include "events/royal_pass/royal_pass_chest_data.h"
#include "foundation/profile/gift_database.h"
#include "services/segments/segment_controller.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

using Type = ChallengeType;
using Royal = RoyalPassChallenge;

// The second argument is the step being worked on, so 14 items at step 1 count from threshold 10
// and read 14 - 10 = 4 of 25 - 10 = 15. An index past the end measures from the last threshold, 50
// - 45 = 5. Fill is capped at 1 when the count overshoots, and a zero or absent threshold gives 0
// instead of a division by zero.
TEST(StepProgressTest, MeasuresFromTheLastThreshold) {
  const std::vector<int> steps{10, 25, 45};
  EXPECT_EQ(StepProgress::Of(0, 0, steps), (StepProgress{0, 10}));
  EXPECT_EQ(StepProgress::Of(14, 0, steps), (StepProgress{14, 10}));
  EXPECT_EQ(StepProgress::Of(14, 1, steps), (StepProgress{4, 15}));
  EXPECT_EQ(StepProgress::Of(50, 9, steps), (StepProgress{5, 45}));
  EXPECT_EQ(StepProgress::Of(14, 0, steps).Fill(), 1);
  EXPECT_EQ(StepProgress::Of(3, 0, std::vector{0}).Fill(), 0);
  EXPECT_EQ(StepProgress::Of(3, 0, {}).Fill(), 0);
}

// At home on a Monday, with every season begun and no popup open.
class ChallengesTest : public GameTest {
 protected:
  // The coin popup opens by itself on the home screen, so it is closed here; left open, it would
  // cover the buttons that later scripts tap.
  void SetUp() override {
    Play(R"(include events/_event_player.play
            clock 2027-03-01T12:00:00
            include events/_go_home.play
            until visible CoinChallengeBox
            wait 1
            tap CoinChallengeBox/closeBtn)");
  }

  static ChallengeBase& Get(Type type) { return *ChallengeController::Get().GetChallenges(type); }
  // Returns a reference into the live segment, so a change takes effect without being stored back.
  static ChallengeSegemtData::ChallengeConfig& Tuning() { return *CurrentSegment().challengeData.config; }

  void ComeHome() {
    Scenes::Load("HomeScene");
    Step(3);
  }
};

// The loop stops in the very frame the coins change, so a step index still at 0 there would mean
// that leaving at that moment could pay the step twice. The 600 frames only bound the wait.
TEST_F(ChallengesTest, AStepAdvancesInTheFrameOfItsGrant) {
  for (const Type type : {Type::CoinChallenge, Type::WeeklyChallenge}) {
    const int coins = UseProfile::Coin();
    Get(type).AddItem(500);
    ComeHome();
    for (int i = 0; i < 600 && UseProfile::Coin() == coins; ++i) Step();
    EXPECT_EQ(Get(type).data.CurrentIndexReward(), 1);

    // Leaving before the display repeats nothing, and the other reached steps wait for the next win.
    const int paid = UseProfile::Coin();
    ComeHome();
    Pass(4);
    EXPECT_GT(paid, coins);
    EXPECT_EQ(UseProfile::Coin(), paid);
  }
}

// A step below zero is damage: the track starts again, and its first step pays as it would.
TEST_F(ChallengesTest, ADamagedStepStartsTheTrackAgainAndItsFirstStepPays) {
  const LogCapture log;
  for (const Type type : {Type::CoinChallenge, Type::WeeklyChallenge}) {
    SCOPED_TRACE(EnumName(type));
    Get(type).data.SetCurrentIndexReward(-1);
    const int coins = UseProfile::Coin();
    Get(type).AddItem(500);
    ComeHome();
    for (int i = 0; i < 600 && UseProfile::Coin() == coins; ++i) Step();
    EXPECT_GT(UseProfile::Coin(), coins);
    EXPECT_EQ(Get(type).data.CurrentIndexReward(), 1);
  }
  // One message for each of the two tracks: the damage is reported once and then repaired, not
  // found again on later reads.
  EXPECT_EQ(log.Count("reached, -1, is damaged, so it starts again from the first"), 2);
}

TEST_F(ChallengesTest, ACountdownOfWeeksKeepsRunningAndResetsOnceAtItsEnd) {
  const double left = Royal::Get().TimeLeft();
  Pass(2);
  EXPECT_NEAR(left - Royal::Get().TimeLeft(), 2, 0.05);

  // The running season ends at midnight on 31 March. The script stops at 23:59:59.9, when the
  // bought pass still gives 8 lives, and 0.2 seconds later the cap is back at 5 and the new end
  // lies 30 days on, at 30 April.
  Royal::SetIsActiveRoyalPack(true);
  Play("clock 2027-03-30T23:59:59\n wait 0.9");
  EXPECT_EQ(GiftDatabase::DefaultHealth(), 8);
  Pass(0.2);
  EXPECT_EQ(GiftDatabase::DefaultHealth(), 5);
  EXPECT_EQ(Royal::Get().data.TimeEndChallenge(), DateTime(2027, 4, 30));

  // Buying again after the reset shows that coming home does not run the same reset a second time,
  // which would take the new pass away.
  Royal::SetIsActiveRoyalPack(true);
  ComeHome();
  Pass(2);
  EXPECT_TRUE(Royal::IsActiveRoyalPack());
}

// The reward query covers the tracks together, so each pass of the loop must leave its own track
// finished before the next type is tested. An index equal to the step count means that no step is
// left, however many items there are.
TEST_F(ChallengesTest, AFinishedTrackSendsNobodyHome) {
  for (const Type type : {Type::CoinChallenge, Type::WeeklyChallenge, Type::RoyalPass}) {
    Get(type).AddItem(9999);
    EXPECT_TRUE(ChallengeController::Get().IsHasChallengeReward());
    Get(type).data.SetCurrentIndexReward(Get(type).StepCount());
    EXPECT_FALSE(ChallengeController::Get().IsHasChallengeReward());
  }
}

TEST_F(ChallengesTest, AChallengeWithoutStepsIsInactive) {
  Tuning() = {};
  // The pass stays switched on, so the lack of steps is the one thing that can make it inactive.
  Tuning().royalPass.is_active = true;
  ComeHome();
  for (const auto& challenge : ChallengeController::Get().lstChallenges) EXPECT_FALSE(challenge->IsChallengeActive());
  Play("wait 2\n expect hidden WeeklyChallegenView\n tap playBtn");
}

// The step still advances to 1 although its reward list is empty, so an empty step cannot block
// the track.
TEST_F(ChallengesTest, AStepWithoutRewardsGivesNone) {
  Tuning().weeklyChallenge.rewards[0].rewardData.clear();
  Tuning().royalPass.rewards[0].rewardData.clear();
  const int coins = UseProfile::Coin();
  Get(Type::WeeklyChallenge).AddItem(5);
  ComeHome();
  Play(R"(until visible currentRewardShow/claimBtn
          wait 1
          tap currentRewardShow/claimBtn
          wait 6
          expect hidden RoyalPassView/notiObj
          tap RoyalPassView/challengeBtn
          until visible RoyalPassBox
          expect hidden step0/free)");
  EXPECT_EQ(Get(Type::WeeklyChallenge).data.CurrentIndexReward(), 1);
  EXPECT_EQ(UseProfile::Coin(), coins);
}

// Step 0 is open with no items at all, so its free side pays once. Step 1 is refused because it
// isn't reached, and the paid side because the pass hasn't been bought.
TEST_F(ChallengesTest, ASideIsClaimedOnceAndOnlyWhenReachedAndBought) {
  EXPECT_FALSE(Royal::Get().Claim(1, Royal::kFreeSide));
  EXPECT_FALSE(Royal::Get().Claim(0, Royal::kPaidSide));
  EXPECT_TRUE(Royal::Get().Claim(0, Royal::kFreeSide));
  EXPECT_FALSE(Royal::Get().Claim(0, Royal::kFreeSide));
  const RoyalPassChestData& chests = RoyalPassChestData::Get();
  EXPECT_EQ(chests.GetChest(7, Royal::kPaidSide).rewards, chests.chestsIAPData.front().rewards);
}

// The popup is closed while its display is still running and reopened at once; a second advance
// from the new popup would push the index past 2.
TEST_F(ChallengesTest, ThePassAdvancesOnceThoughItsPopupIsClosedAndReopened) {
  Royal::Get().AddItem(100);
  ComeHome();
  Play(R"(until visible RoyalPassBox
          wait 0.6
          tap RoyalPassBox/closeBtn
          wait 0.2
          tap RoyalPassView/challengeBtn
          wait 5)");
  EXPECT_EQ(Royal::Get().data.CurrentIndexReward(), 2);
}

TEST_F(ChallengesTest, OnlyAWinCreditsAndOnlyEggsAreDoubled) {
  // A table with a single entry leaves nothing to chance: a win brings 3, and the doubling gift
  // makes 6 of it for the weekly track alone. The lost level comes first, to show that its items
  // are not carried into the win.
  for (auto* config : {&Tuning().weeklyChallenge, &Tuning().coinChallenge}) config->percentSpawnItems = {{3, 1}};
  GiftDatabase::Claim(GiftType::X2WeeklyChallgeneItem, 3600, Reason::none, true);
  Play("level 19\n lose");
  EXPECT_EQ(Get(Type::WeeklyChallenge).data.CurrentNumItem(), 0);
  Play("level 19\n win");
  EXPECT_EQ(Get(Type::WeeklyChallenge).data.CurrentNumItem(), 6);
  EXPECT_EQ(Get(Type::CoinChallenge).data.CurrentNumItem(), 3);
  EXPECT_EQ(Get(Type::DiamodChallenge).data.CurrentNumItem(), 0);
}

TEST_F(ChallengesTest, TheIntroductionsComeAtTheirUnlockLevels) {
  UseProfile::SetCurrentLevel(Get(Type::WeeklyChallenge).config->level_unlock);
  ComeHome();
  Play("until visible WeeklyChallegenTutBox\n wait 1\n tap WeeklyChallegenTutBox/continueBtn");
  UseProfile::SetCurrentLevel(Royal::Get().config->level_unlock);
  ComeHome();
  Play("until visible RoyalPassBox\n wait 1\n tap RoyalPassBox/closeBtn\n wait 1\n tap playBtn");
  EXPECT_TRUE(Royal::IsOpenedTut());
}

TEST_F(ChallengesTest, CollectiblesThatFitArePlacedAndAddToTheCredit) {
  Tuning().coinChallenge.percentSpawnItems = {{1, 1}};
  // Far more are wanted than the three tiles emptied below can take, so the count of 3 shows that
  // placing stops where the room ends.
  Tuning().weeklyChallenge.percentSpawnItems = {{100, 1}};
  Tuning().royalPass.is_active = false;
  Play("level 19\n until state Playing");
  const GamePlayController& play = *GamePlayController::Instance();
  ChallengeGameplayController& credit = *GamePlayController::Part<ChallengeGameplayController>();
  const auto tiles = play.currentLevel->ExistingTiles();
  for (int i = 0; i < 3; ++i) tiles[i]->SetItemDataAgain(nullptr);

  EXPECT_EQ(credit.SpawnItems(), 3);
  EXPECT_EQ(credit.SettingItems(), 3);
  tiles[2]->itemChallenge->OnChoiceBirdHandle(false);
  Pass(3);
  EXPECT_EQ(credit.GetScoreItem(Type::CoinChallenge), 2);
  EXPECT_FALSE(tiles[2]->itemChallenge->GetNode().IsActive());
}

}  // namespace
}  // namespace pelmora
