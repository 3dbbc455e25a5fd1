/*
 * Shows one day of the calendar and pays its reward. Init copies the day's row from the table and
 * must run before InitState, which works out the day's look from the controller's stored progress.
 * A tap grants the items, has the controller record the claim, refreshes this day, signals the box
 * and then opens the reward popup.
 */
#include "store/daily_login/daily_login_element.h"

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/rewards/reward_amount.h"
#include "shell/popups/rewards/v_popup_reward_chest.h"
#include "shell/popups/rewards/v_popup_reward_normal.h"
#include "store/daily_login/daily_login_controller.h"

namespace pelmora {
namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseTime = 0.7f;

}  // namespace

void DailyLoginElement::Init(int index) {
  indexDay = index;
  // Throws if there are more elements than days in the table.
  data = DailyLoginDatabase::Shipped().rewardDays.at(index);
  ui.claimBtn->clicked.Listen({this, &DailyLoginElement::OnClickClaim});
}

void DailyLoginElement::InitState() const {
  // The test comes first, since it may start the table again.
  const bool isDue = DailyLoginController::CheckRewardLogin();
  // Compares the table's id, not the position, so ids must count up from 0. With day 3 next, ids 0
  // to 2 are claimed, 3 can be claimed if due, and 4 is still to come. After the last claim the
  // next day is 0, so every day shows as still to come.
  const bool isClaimed = data.id < DailyLoginController::CurrentReward();
  const bool canClaim = isDue && data.id == DailyLoginController::CurrentReward();

  ui.firstObj->SetActive(!isClaimed && !canClaim);
  ui.claimedObj->SetActive(isClaimed);
  ui.canClaimObj->SetActive(canClaim);
  ui.claimBtn->SetInteractable(canClaim);
  // Counts on over completed weeks: position 1 after two weeks gives 1 + 2 * 7 + 1 = 16.
  ui.dayTxt->SetText(Localize("s_day", indexDay + DailyLoginController::CurrentWeekReward() * kDaysPerWeek + 1));
  if (!data.isChest && !data.rewards.empty()) ShowReward(data.rewards.front());

  // The old pulse is stopped and the scale restored first. Otherwise repeated refreshes would
  // stack pulses, and a claimed day could stay enlarged.
  ui.body->KillTweens();
  ui.body->SetScale(1);
  if (canClaim) ui.body->Tween().Scale(kPulseScale, kPulseTime).Loops(kEndless, Loop::Yoyo);
}

void DailyLoginElement::ShowReward(const RewardRandom& reward) const {
  ui.iconImg->SetSprite(GiftDatabase::GetIconItem(reward.typeItem));
  ui.amountTxt->SetText(AmountText(reward.amount, reward.isUnlimited));
  ui.unlimitedObj->SetActive(reward.isUnlimited);
}

void DailyLoginElement::OnClickClaim() {
  // A copy, so that the same trimmed list is both granted and shown in the popup.
  std::vector<RewardRandom> rewards = data.rewards;
  if (!data.isChest && rewards.size() > 1) rewards.resize(1);
  for (const RewardRandom& reward : rewards) {
    GiftDatabase::Claim(reward.typeItem, reward.amount, Reason::daily_login, reward.isUnlimited);
  }
  // The daily login's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("=============== Daily Claim");
  // Must come before InitState, which reads the new date and day to disable the button against a
  // second tap.
  DailyLoginController::Instance()->ClaimReward();
  InitState();
  // Posted after the claim is recorded, since the box's listener reads the day that comes next.
  claimed.Post();

  const auto config = CurrentSegment().coreGameData.config->dailyLoginConfig;
  // The items are already granted here, so the claim does not wait on the popup.
  if (data.isChest) {
    VPopupRewardChest::Setup().Show(TypeChest::DailyLoginChest, rewards, Reason::daily_login, config.is_video_x_reward,
                                    config.num_x_reward);
  } else {
    VPopupRewardNormal::Setup().Show(rewards, Reason::daily_login, {}, config.is_video_x_reward, config.num_x_reward);
  }
}

}  // namespace pelmora
