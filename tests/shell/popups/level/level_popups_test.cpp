/*
 * Plays the popups that end a level, from the win and its coin offer to the revive offer, the loss
 * and the lack of lives. The tests open a small board, force or play out a result, and steer the
 * popups with scripts that wait for a node, text or state before they go on. Settings are changed
 * in the current segment's records, and each has to be set before the popup or step that reads it.
 * Coins, lives and IQ are checked in the stored profile.
 */
#include "engine/graphics/label.h"
#include "engine/time/clock.h"
#include "events/iq/score_iq_controller.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/box_controller.h"
#include "shell/popups/level/lose_box.h"
#include "shell/popups/level/out_of_health_box.h"
#include "shell/popups/level/revive_box.h"
#include "shell/popups/level/win_box.h"
#include "shell/popups/level/x_coin_win_game.h"
#include "support/board_test.h"

namespace pelmora {
namespace {

class LevelPopupsTest : public BoardTest {
 protected:
  void Win() {
    Open(Flat("AAA"));
    // The pause after the box appears lets it settle before a test taps it. Lose waits in the same
    // way.
    Play("win\n until visible WinBox\n wait 0.6");
  }
  void Lose() { Play("lose\n until visible ReviveBox\n wait 0.6"); }
  // Eight kinds with three tiles each. The first seven tiles are all different, so taking them
  // makes no match and loses the level.
  void OpenHardLevel() { Open(Flat("ABCDEFGHABCDEFGHABCDEFGH")); }
};

TEST(WinSpacingTest, TheFirstWinOfARunOffersAndThenEveryThird) {
  std::string offers;
  // An argument of 2 leaves two wins without an offer between two with one: wins 1, 4 and 7 offer.
  for (int i = 0; i < 7; ++i) offers += XCoinWinGame::CountWin(2) ? 'x' : '-';
  EXPECT_EQ(offers, "x--x--x");
}

TEST_F(LevelPopupsTest, AWinRaisesTheStoredIQByTheScoreAndTheStarBonus) {
  UseProfile::SetIQScore(100);
  CurrentSegment().coreGameData.config->levelConfig.bonusIQ3Star = 30;
  Win();
  // Without this check, a score of 0 would let the next line pass with the score left out of the
  // sum.
  ASSERT_GT(GamePlayController::Part<ScoreIQController>()->CurrentIQScore(), 0);
  EXPECT_EQ(UseProfile::IQScore(), 130 + GamePlayController::Part<ScoreIQController>()->CurrentIQScore());
}

TEST_F(LevelPopupsTest, TheVideoPaysWhatTheLabelShowsEvenWithTheArrowOffTheBar) {
  UseProfile::SetCoin(0);
  Win();
  Node& box = BoxInstance<WinBox>()->GetNode();
  const auto offer = [&box] { return box.Find("coinTxt")->Get<Label>()->Text(); };
  Play("expect hidden nextBtn\n until text coinTxt 100");
  // Moves the arrow far off the bar while the label reads 100. The payment must follow the label
  // and not the arrow's position.
  box.Find("arrowObj")->SetX(5000);
  Play("tap stopArrowBtn\n until visible nextBtn\n wait 2");
  EXPECT_EQ(UseProfile::Coin(), 100);
  EXPECT_EQ(offer(), "100");
  Play("expect hidden claimNoThankBtn");
}

TEST_F(LevelPopupsTest, WithNoVideoTheArrowSweepsOnAndNoThanksLeadsOn) {
  UseProfile::SetCoin(0);
  Win();
  // With no network the tap shows no video and must not stop the arrow. The label reaching 100
  // after the tap shows that the sweep goes on.
  Play("service network off\n tap stopArrowBtn\n until text coinTxt 100\n until visible claimNoThankBtn\n wait 0.4");
  Play("tap claimNoThankBtn\n until hidden WinBox");
  EXPECT_EQ(UseProfile::Coin(), 20);
}

TEST_F(LevelPopupsTest, TheRatingRequestComesBetweenTheWinAndTheNextScene) {
  UseProfile::SetCanShowRate(true);
  Play("config level_start_show_rate 61");
  // With the coin offer off, nextBtn can be tapped straight away.
  CurrentSegment().saleVideoData.config->xCoinWinLevel.is_active = false;
  Win();
  CurrentSegment().coreGameData.config->loadGameConfig.isComeHomeWhenEndLevel = true;
  // The state stays Win for as long as the rating dialogue is open. Closing it is what leads on to
  // the home scene.
  Play("tap nextBtn\n wait 3\n expect state Win\n tap DialogueRate/closeBtn\n until scene HomeScene");
}

TEST_F(LevelPopupsTest, AWinThatFallsDueDuringAPauseTakesThePauseMenusAway) {
  Open(Flat("AAA"));
  Tap({0, 1, 2});
  // The match is complete but the win is not yet due, so the pause menu still opens. The win then
  // arrives while the game is paused.
  Play("tap pauseBtn\n expect visible PasueBox\n until visible WinBox\n expect hidden PasueBox\n wait 0.6");
  BoxInstance<WinBox>()->Close();
  // With the win box closed the stack must be empty; a pause menu that was only hidden would still
  // be on it.
  EXPECT_TRUE(BoxController::Instance().IsEmptyStackBox());
}

TEST_F(LevelPopupsTest, ALossThatFallsDueDuringAPauseCanStillBeRevived) {
  OpenHardLevel();
  Tap({0, 1, 2, 3, 4, 5, 6});
  Play("tap pauseBtn\n expect visible PasueBox\n until visible ReviveBox\n expect hidden PasueBox\n wait 0.6");
  // Pausing and resuming once more shows that the revived game is not stuck in the earlier pause.
  Play("tap reviveByCoinBtn\n until state Playing\n tap pauseBtn\n wait 0.6\n tap resumeBtn\n expect state Playing");
}

TEST_F(LevelPopupsTest, WithNoReviveStepsTheBuiltInOnesServeAndTheLastRepeats) {
  OpenHardLevel();
  CurrentSegment().reviveData.config->reviveData.clear();
  // Each showing moves one step on: 100, 160, 240. The fourth has no step of its own and repeats
  // 240.
  for (const int price : {100, 160, 240, 240}) {
    ReviveBox::Setup().Show(0, {}, true, "");
    Play(fmt::format("expect text priceReviveTxt {}", price));
  }
}

TEST_F(LevelPopupsTest, TooFewCoinsOpenTheShopOverTheReviveOffer) {
  // One coin less than the first revive price of 100.
  UseProfile::SetCoin(99);
  OpenHardLevel();
  Lose();
  Play("tap reviveByCoinBtn\n wait 1\n expect visible ShopBox\n tap ShopBox/closeBtn\n wait 1\n expect state Lose");
  EXPECT_TRUE(BoxInstance<ReviveBox>()->IsOpen());
  EXPECT_EQ(UseProfile::Coin(), 99);
}

TEST_F(LevelPopupsTest, TheLastReviveVideoStartsACoolDownThatGivesAllTurnsBack) {
  OpenHardLevel();
  CurrentSegment().reviveData.config->spacingWatchVideoRevive = 20;
  // Two turns are used up, which leaves one video. Watching it starts the cool-down that the
  // second loss runs into.
  ReviveBox::SetCurrentTurnSuggetReviveVideo(2);
  Lose();
  Play("tap reviveVideoBtn\n until state Playing\n wait 1");
  Lose();
  // During the cool-down the timer takes the place of the turns left. When the turns come back,
  // all 3 do.
  Play("expect visible timeResetCappingVideo\n expect hidden turnLeftVideoObj\n until visible turnLeftVideoObj");
  Play("expect text numTurnLeftVideo 3\n tap reviveVideoBtn\n until state Playing");
}

TEST_F(LevelPopupsTest, LosingWithNoLifeLeftKeepsTheCountAtZero) {
  OpenHardLevel();
  UseProfile::StartRefillClock();
  // Losing would take a life, but there is none to take, and the count must not fall to -1.
  UseProfile::SetHealth(0);
  LoseBox::SetupLegacy();
  EXPECT_EQ(UseProfile::Health(), 0);
}

TEST_F(LevelPopupsTest, LivesComeBackWhileTheirPopupIsOpen) {
  OpenHardLevel();
  UseProfile::SetHealth(2);
  UseProfile::SetIsRefillHealth(true);
  UseProfile::SetTimeLastOverHealth(
      Clock::Now().AddSeconds(3 - CurrentSegment().coreGameData.config->healthConfig.timeReFillHealth));
  OutOfHealthBox::Setup();
  // After 2 seconds the refill is not yet due. After 3.5 it is, and the lives go from 2 straight
  // to 5 while the popup stays open.
  Play("wait 2\n expect text currentHealthTxt 2\n wait 1.5\n expect text currentHealthTxt 5");
  EXPECT_FALSE(UseProfile::IsRefillHealth());
}

TEST_F(LevelPopupsTest, ABoosterBoughtFromItsSlotArrivesTicked) {
  OpenHardLevel();
  UseProfile::SetCoin(1000);
  // With none owned, tapping the slot opens the purchase instead of ticking the booster.
  UseProfile::SetItem(GiftType::FanItem, 0);
  PlayCampainBox::Setup().Show(1);
  Play(
      "wait 0.6\n expect visible hardMark\n tap selectFanItem/useBtn\n wait 0.6\n expect hidden "
      "selectFanItem/tickedImg");
  Play("tap BuyItemBox/buyBtn\n until visible selectFanItem/tickedImg");
}

}  // namespace
}  // namespace pelmora
