#pragma once

#include "engine/scene/node.h"
#include "engine/system/run_records.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {

class DailyLoginButton;
class SuggetPopupHomeController;

// Offers one reward each calendar day. Days in a row walk through the table; a missed day starts it again.
class DailyLoginController : public Component {
 public:
  // A claim date that cannot be read, lies ahead or lies before the game, is taken for today's, so that no day pays
  // twice.
  static DateTime LastTimeClaimReward();
  PELMORA_STORED(DateTime, StoredClaimTime, StringHelper::LAST_TIME_CLAIM_REWARD_DAILY_LOGIN);
  static void SetLastTimeClaimReward(const DateTime& value) { SetStoredClaimTime(value); }
  // The day to claim next, and how many times the table has been completed. A day beyond the table, or a count below
  // zero, is damaged and starts the table again, as a missed day does, so that the claim still pays.
  static int CurrentReward();
  static void SetCurrentReward(int value) { SetStoredReward(value); }
  static int CurrentWeekReward();
  static void SetCurrentWeekReward(int value) { SetStoredWeekReward(value); }
  PELMORA_STORED(int, StoredReward, StringHelper::CURRENT_ID_DAILY_REWARD);
  PELMORA_STORED(int, StoredWeekReward, StringHelper::CURRENT_WEEK_DAILY_REWARD);
  PELMORA_STORED(bool, IsClaimRewardToDay, StringHelper::IS_CLAIMED_REWARD_DAILY_LOGIN);

  // Lives on a node of the home scene that stays active while the button is hidden.
  explicit DailyLoginController(DailyLoginButton& dailyLoginButton);
  static Ref<DailyLoginController> Instance() { return ThisRun().instance; }

  // Puts the calendar into the home screen's queue on the day it unlocks.
  void Init(SuggetPopupHomeController& queue);
  // Refreshes the button.
  void InitState();
  // Whether a reward is due. After a missed day it also starts the table again.
  static bool CheckRewardLogin();
  // Records today's claim. The caller grants the reward.
  void ClaimReward();
  void OnClickDailyLogin();

  bool IsInited() const { return isInited; }

 private:
  void OnCreate() override { ThisRun().instance = this; }
  void QueueCalendar(SuggetPopupHomeController& queue);

  struct Run {
    Ref<DailyLoginController> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  Ref<DailyLoginButton> dailyLoginButton;
  int unlockLevel = 0;
  bool isInited = false;
};

}  // namespace pelmora
