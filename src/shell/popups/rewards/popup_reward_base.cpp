/*
 * Turns a list of received gifts into rows of a popup and then waits for the claim. Show fills one
 * row per gift and passes the caller's action to AwaitClaim, which arms the button and the close
 * notice. ClaimWithDelay claims without a tap after a short wait.
 */
#include "shell/popups/rewards/popup_reward_base.h"

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "foundation/profile/gift_database.h"
#include "foundation/util/keys/path_popups.h"
#include "shell/popups/rewards/reward_element.h"
#include "shell/popups/rewards/reward_grid.h"

namespace pelmora {
namespace {

constexpr float kClaimDelay = 0.8f;

// What a player either has or has not is shown without a number.
int ShownAmount(const GiftRewardShow& gift) {
  // For these types the amount becomes 0, which RewardElement shows as an empty text unless the
  // reward is timed.
  const bool isPerk =
      gift.type == GiftType::RemoveAds || gift.type == GiftType::Max8Health || gift.type == GiftType::GoldName;
  return isPerk ? 0 : gift.amount;
}

}  // namespace

PopupRewardBase& PopupRewardBase::Setup() { return ObtainBox<PopupRewardBase>(PathPopups::POPUP_REWARD_BASE); }

PopupRewardBase& PopupRewardBase::Show(const std::vector<GiftRewardShow>& reward, Action actionClaim) {
  Log::Debug("Showing {} rewards", reward.size());
  Show();
  const auto rows = contentPool->TakeRows(static_cast<int>(reward.size()));
  for (size_t i = 0; i < reward.size(); ++i) {
    const GiftRewardShow& gift = reward[i];
    // A gift's own icon or animation takes precedence, and the database only fills in what the
    // gift leaves out.
    rows[i]->Init(gift.icon.empty() ? GiftDatabase::GetIconItem(gift.type) : gift.icon, ShownAmount(gift),
                  {.rewardAnim = gift.rewardAnim ? gift.rewardAnim : GiftDatabase::GetAnimItem(gift.type),
                   .isUnlimitedItem = gift.isUnlimited});
    // Set in both cases, so that a row does not keep the scale of an earlier gift.
    rows[i]->IconImg().GetNode().SetScale(GiftDatabase::IsCharacter(gift.type) ? kCharacterScale : kIconScale);
  }
  AwaitClaim(std::move(actionClaim));
  return *this;
}

Routine PopupRewardBase::ClaimWithDelay() {
  co_await Seconds(kClaimDelay);
  ClaimSuccess();
}

}  // namespace pelmora
