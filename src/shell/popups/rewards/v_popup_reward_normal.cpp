/*
 * Fills a grid with granted rewards and leads to the claim, either directly or through a video
 * offer. Show sets up the rows, hands the caller's action to AwaitClaim and picks the button or
 * the offer. A declined offer claims at once, whereas a multiplied one rewrites the amounts and
 * brings the claim button back.
 */
#include "shell/popups/rewards/v_popup_reward_normal.h"

#include "engine/ui/button.h"
#include "foundation/profile/gift_database.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/popups/rewards/multiplier_offer.h"
#include "shell/popups/rewards/reward_element.h"
#include "shell/popups/rewards/reward_grid.h"

namespace pelmora {

VPopupRewardNormal& VPopupRewardNormal::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<VPopupRewardNormal>(kPath);
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void VPopupRewardNormal::Init() {
  ui.offer->onDeclined = {this, &VPopupRewardNormal::Claim};
  ui.offer->onMultiplied = {this, &VPopupRewardNormal::ShowMultiplied};
}

VPopupRewardNormal& VPopupRewardNormal::Show(std::vector<RewardRandom> reward, Reason reasonClaim, Action actionClaim,
                                             bool isHasVideo, int numXReward) {
  Show();
  _reward = std::move(reward);
  // One row comes back for each reward, in the same order, and the loops below and in the other
  // methods rely on that pairing.
  lstRewardShowing = ui.contentRewardNormal->TakeRows(static_cast<int>(_reward.size()));
  for (size_t i = 0; i < _reward.size(); ++i) {
    const RewardRandom& gift = _reward[i];
    lstRewardShowing[i]->Init(GiftDatabase::GetIconItem(gift.typeItem), gift.amount,
                              {.isUnlimitedItem = gift.isUnlimited});
  }
  AwaitClaim(std::move(actionClaim));

  // Either the claim button or the offer is up, never both. An empty list gets the button, since
  // it has nothing to multiply.
  const bool makesOffer = isHasVideo && !_reward.empty();
  claimBtn->SetActive(!makesOffer);
  // Clears an offer left from an earlier showing before the new choice is made.
  ui.offer->Hide();
  if (makesOffer) ui.offer->Show(_reward, reasonClaim, numXReward);
  return *this;
}

void VPopupRewardNormal::ShowMultiplied(const std::vector<RewardRandom>& totals) {
  _reward = totals;
  for (size_t i = 0; i < _reward.size(); ++i)
    lstRewardShowing[i]->XValueElement(_reward[i].amount, _reward[i].isUnlimited);
  claimBtn->SetActive(true);
}

void VPopupRewardNormal::ClaimItemsFX() const {
  // The rewards start from where their rows stand on the screen, so the rows must still be in
  // place when the claim comes.
  for (size_t i = 0; i < _reward.size(); ++i) FlyUpReward(lstRewardShowing[i]->GetNode().WorldPosition(), _reward[i]);
}

}  // namespace pelmora
