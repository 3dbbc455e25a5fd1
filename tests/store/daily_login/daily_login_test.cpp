/*
 * Checks when a daily login reward is due, what it pays and what survives damaged saved values.
 * Some tests build a home node with the login button and play through the box as a player would;
 * others set the saved values and ask the controller directly. The clock is set by script, since
 * whether a reward is due depends on the calendar date. Three saved values carry the state from
 * day to day: the date of the last claim, the day in the table, counted from 0, and the number of
 * full weeks.
 */
#include "engine/graphics/canvas.h"
#include "engine/storage/prefs.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/sugget_popup_home_controller.h"
#include "store/daily_login/daily_login_button.h"
#include "store/daily_login/daily_login_controller.h"
#include "support/log_capture.h"
#include "support/reward_test.h"

namespace pelmora {
namespace {

class DailyLogin : public RewardTest {
 protected:
  // Sets the level before the controller is built, counted from the configured unlock level, so
  // the tests hold if that level is changed.
  static void Arrive(int levelsPastUnlock) {
    UseProfile::SetCurrentLevel(CurrentSegment().coreGameData.config->dailyLoginConfig.unlockLevel + levelsPastUnlock);
    Node& home = Canvas::AddTo(Node::MakeRoot("home"), {Layer::Tut}).GetNode();
    home.Add<DailyLoginController>(MakeDailyLoginButton(home)).Init(home.Add<SuggetPopupHomeController>(home));
  }
};

TEST_F(DailyLogin, IsHiddenBelowItsLevel) {
  Arrive(-1);
  Play("wait 1\n expect hidden dailyLoginButton\n expect hidden DailyLoginBox");
}

// Starting 30 seconds before midnight lets the script claim today and then see the reward fall due
// while the same home stays open. Everything up to the last hidden check must therefore fit into
// those 30 seconds.
TEST_F(DailyLogin, PaysOnceADayAndIsDueAgainAtMidnight) {
  Play("clock 2027-03-03T23:59:30");
  Arrive(1);
  // Day 2 is tapped before its turn and day 1 again after its claim. Neither may pay, and the 240
  // coins below are one payment.
  Play(R"(wait 1
          expect hidden DailyLoginBox
          tap dailyLoginButton
          tap day2/claimBtn
          expect hidden VPopupRewardNormal
          tap day1/claimBtn
          tap claimNoThankBtn
          until hidden VPopupRewardNormal
          expect visible day1/claimedObj
          tap day1/claimBtn
          tap DailyLoginBox/closeBtn
          expect hidden dailyLoginButton/claimBtn)");
  EXPECT_EQ(UseProfile::Coin(), 240);
  Play("until visible dailyLoginButton/claimBtn\n tap dailyLoginButton\n until visible day2/canClaimObj");
}

// The day counts from 0, so 6 is the seventh. Claiming it sets the day back to 0 and the week to
// 1, and the first entry then reads 1 * 7 + 1 = "Day 8". It is not yet claimable, as today's claim
// is used.
TEST_F(DailyLogin, TheSeventhDayOpensTheChestAndStartsTheNextWeek) {
  DailyLoginController::SetCurrentReward(6);
  Arrive(1);
  Play(R"(tap dailyLoginButton
          tap day7/claimBtn
          until visible VPopupRewardChest/claimVideoBtn
          tap claimNoThankBtn
          until hidden VPopupRewardChest
          expect text day1/dayTxt Day 8
          expect hidden day1/canClaimObj
          expect pref current_week_daily_reward 1
          expect pref current_id_daily_reward 0)");
  EXPECT_EQ(UseProfile::Coin(), 400);
}

TEST_F(DailyLogin, OnlyTheVeryNextCalendarDayKeepsTheRun) {
  struct Case {
    std::string now;
    bool isDue;
    bool keepsRun;
  };
  // Dates decide, not hours. After a claim at 22:00 on the 27th, the reward is due two hours
  // later, just past midnight, and the run still holds at 23:59 on the 28th. A little over a
  // minute after that, on the 29th, a whole day has been missed and both counters go back to 0.
  for (const Case& visit : {Case{"2027-03-27T23:59:00", false, true}, Case{"2027-03-28T00:00:05", true, true},
                            Case{"2027-03-28T23:59:00", true, true}, Case{"2027-03-29T00:00:05", true, false}}) {
    SCOPED_TRACE(visit.now);
    // Set again on each pass, because a visit that breaks the run changes the counters.
    DailyLoginController::SetLastTimeClaimReward(DateTime(2027, 3, 27, 22));
    DailyLoginController::SetCurrentReward(5);
    DailyLoginController::SetCurrentWeekReward(2);
    Play("clock " + visit.now);
    EXPECT_EQ(DailyLoginController::CheckRewardLogin(), visit.isDue);
    EXPECT_EQ(DailyLoginController::CurrentReward(), visit.keepsRun ? 5 : 0);
    EXPECT_EQ(DailyLoginController::CurrentWeekReward(), visit.keepsRun ? 2 : 0);
  }
}

// A damaged date counts as today's claim: nothing is paid again today, and the run of days goes on tomorrow.
TEST_F(DailyLogin, ADamagedClaimDatePaysNothingTodayAndKeepsTheRun) {
  // Text that is not a number, a zero, and a well-formed date that lies years ahead of the clock.
  for (const std::string& stored :
       {std::string("6%3a}"), std::string("0"), std::to_string(DateTime(2030, 1, 1).ToBinary())}) {
    SCOPED_TRACE(stored);
    Prefs::SetString(StringHelper::LAST_TIME_CLAIM_REWARD_DAILY_LOGIN, stored);
    DailyLoginController::SetCurrentReward(3);
    Play("clock 2027-03-03T12:00:00");
    EXPECT_FALSE(DailyLoginController::CheckRewardLogin());
    Play("clock 2027-03-04T00:00:05");
    EXPECT_TRUE(DailyLoginController::CheckRewardLogin());
    EXPECT_EQ(DailyLoginController::CurrentReward(), 3);
  }
}

// A day beyond the table, as a counted week below zero, starts the table again as a missed day would, and says so.
TEST_F(DailyLogin, ADamagedDayToClaimStartsTheTableAgainAndPaysItsFirstDay) {
  const LogCapture log;
  // The table holds days 0 to 6, so -1 and 7 lie just outside it on either side. The values are
  // written straight to the prefs, past the controller's own setter.
  for (const int stored : {-1, 7, 999, std::numeric_limits<int>::min()}) {
    Prefs::SetInt(StringHelper::CURRENT_ID_DAILY_REWARD, stored);
    EXPECT_EQ(DailyLoginController::CurrentReward(), 0) << stored;
    EXPECT_TRUE(log.Has(fmt::format("The day of the next daily reward, {}, is damaged", stored))) << stored;
  }
  Prefs::SetInt(StringHelper::CURRENT_ID_DAILY_REWARD, -1);
  // With the week read as 0 the first entry shows "Day 1"; a week of -3 taken as it stands would
  // give -3 * 7 + 1 = -20.
  Prefs::SetInt(StringHelper::CURRENT_WEEK_DAILY_REWARD, -3);
  Play("clock 2027-03-03T12:00:00");
  Arrive(1);
  Play(R"(tap dailyLoginButton
          expect text day1/dayTxt Day 1
          tap day1/claimBtn
          tap claimNoThankBtn
          until hidden VPopupRewardNormal
          expect visible day1/claimedObj
          expect pref current_id_daily_reward 1
          expect pref current_week_daily_reward 0)");
  // The same sum as an ordinary first day pays in the test of a claim before midnight.
  EXPECT_EQ(UseProfile::Coin(), 240);
  EXPECT_TRUE(log.Has("The weeks of daily rewards, -3, are damaged"));
}

}  // namespace
}  // namespace pelmora
