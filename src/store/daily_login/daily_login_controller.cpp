/*
 * Keeps the player's place in the login calendar: the last claim date, the next day and the
 * completed rounds, all in stored values. The getters repair damaged values as they read, so a
 * read may also write. CheckRewardLogin compares dates and may reset the streak, ClaimReward moves
 * it on, and InitState shows the result on the button. Init comes first, since it reads the unlock
 * level.
 */
#include "store/daily_login/daily_login_controller.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/time_manager.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/sugget_popup_home_controller.h"
#include "store/daily_login/daily_login_box.h"
#include "store/daily_login/daily_login_button.h"
#include "store/daily_login/daily_login_database.h"

namespace pelmora {
namespace {

// No claim was made before the game was, so a stored 0 (the first day of year 1) is damage.
constexpr int kFirstYearOfPlay = 2024;

}  // namespace

DailyLoginController::DailyLoginController(DailyLoginButton& dailyLoginButton) : dailyLoginButton(dailyLoginButton) {}

DateTime DailyLoginController::LastTimeClaimReward() {
  const std::string_view key = StringHelper::LAST_TIME_CLAIM_REWARD_DAILY_LOGIN;
  // A missing key is not unreadable. The stored property's default then has to pass the tests of
  // year and future below.
  const bool isUnreadable = Prefs::Has(key) && !ParseInt64(Prefs::GetString(key));
  const DateTime claimed = StoredClaimTime();
  if (isUnreadable || claimed.Year() < kFirstYearOfPlay || claimed > Clock::Now()) {
    Log::Error("The date of the last daily reward is damaged, so it counts as today's");
    // Written back, so later reads find a valid date and the next reward falls due tomorrow.
    SetStoredClaimTime(Clock::Now());
  }
  return StoredClaimTime();
}

int DailyLoginController::CurrentReward() {
  const int day = StoredReward();
  if (day >= 0 && day < std::ssize(DailyLoginDatabase::Shipped().rewardDays)) return day;
  Log::Error("The day of the next daily reward, {}, is damaged, so the days start again from the first", day);
  SetStoredReward(0);
  return 0;
}

int DailyLoginController::CurrentWeekReward() {
  const int weeks = StoredWeekReward();
  if (weeks >= 0) return weeks;
  Log::Error("The weeks of daily rewards, {}, are damaged, so they start again from none", weeks);
  SetStoredWeekReward(0);
  return 0;
}

void DailyLoginController::Init(SuggetPopupHomeController& queue) {
  unlockLevel = CurrentSegment().coreGameData.config->dailyLoginConfig.unlockLevel;
  const bool isHasReward = CheckRewardLogin();
  // The levels must be equal: a player already past the unlock level opens the calendar by the
  // button instead.
  if (isHasReward && UseProfile::CurrentLevel() == unlockLevel) QueueCalendar(queue);
  // Hidden first, because InitState returns without touching the button below the unlock level.
  dailyLoginButton->SetActive(false);
  InitState();
  isInited = true;
}

void DailyLoginController::QueueCalendar(SuggetPopupHomeController& queue) {
  queue.Enqueue(
      {{this, [] { DailyLoginBox::Setup(true).Show(); }}, SuggetPopupHomeController::PriovitySugget::HighQuality});
}

void DailyLoginController::InitState() {
  if (UseProfile::CurrentLevel() < unlockLevel) return;
  const int64_t timeLife =
      CheckRewardLogin() ? BaseDataButtonEvent::kNoCountDown : TimeManager::TimeLeftPassTheDay(Clock::Now());
  dailyLoginButton->SetActive(true);
  dailyLoginButton->Init({.timeLife = timeLife}, {this, &DailyLoginController::OnClickDailyLogin}, false);
}

bool DailyLoginController::CheckRewardLogin() {
  // Both times are cut to the start of their day, so a claim at 23:50 and a check at 00:10 count
  // as a whole day apart, not twenty minutes.
  const DateTime lastClaimDay = TimeManager::ParseTimeStartDay(LastTimeClaimReward());
  const int64_t gap = TimeManager::CaculateTime(lastClaimDay, TimeManager::ParseTimeStartDay(Clock::Now()));
  if (gap < TimeManager::kSecondsPerDay) return false;

  SetIsClaimRewardToDay(false);
  // A gap of exactly one day keeps the streak. A claim on Monday and a check on Wednesday are two
  // days apart, so the table and the week count start again, though a reward is still due.
  if (gap != TimeManager::kSecondsPerDay) {
    SetCurrentReward(0);
    SetCurrentWeekReward(0);
  }
  return true;
}

void DailyLoginController::ClaimReward() {
  // From here CheckRewardLogin returns false for the rest of the day, which is what turns the
  // button to its countdown in InitState below.
  SetLastTimeClaimReward(Clock::Now());
  SetIsClaimRewardToDay(true);
  SetCurrentReward(CurrentReward() + 1);
  // Reads the raw value, since it may now lie one past the table. With seven days, claiming day 6
  // stores 7, which becomes day 0 and one more week. CurrentReward would take that 7 for damage
  // and reset it, and the week would not be counted.
  if (StoredReward() >= std::ssize(DailyLoginDatabase::Shipped().rewardDays)) {
    SetCurrentReward(0);
    SetCurrentWeekReward(CurrentWeekReward() + 1);
  }
  InitState();
}

void DailyLoginController::OnClickDailyLogin() { DailyLoginBox::Setup(false).Show(); }

}  // namespace pelmora
