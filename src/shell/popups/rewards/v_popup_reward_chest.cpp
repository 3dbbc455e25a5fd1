/*
 * Runs a chest from its opening to the claim. Show stores the terms of the offer before it starts
 * the chest, because OnRewardsLanded reads them later. That step brings up either the offer or the
 * tap area. Declining the offer runs the same handler as a tap, while multiplying it updates the
 * rows and then waits for the tap.
 */
#include "shell/popups/rewards/v_popup_reward_chest.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "shell/popups/rewards/item_show_base.h"
#include "shell/popups/rewards/multiplier_offer.h"

namespace pelmora {

VPopupRewardChest::VPopupRewardChest(const BoxFrame& frame, Stage stage, MultiplierOffer& offer)
    : ChestBox(frame, std::move(stage)), offer(offer) {}

VPopupRewardChest& VPopupRewardChest::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<VPopupRewardChest>(kPath);
  box.InitState();
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void VPopupRewardChest::Init() {
  ChestBox::Init();
  offer->onDeclined = {this, &VPopupRewardChest::OnClickTabToClaim};
  offer->onMultiplied = {this, &VPopupRewardChest::ShowMultiplied};
}

void VPopupRewardChest::InitState() {
  ChestBox::InitState();
  offer->Hide();
}

void VPopupRewardChest::Show(TypeChest type, std::vector<RewardRandom> granted, Reason reason, bool hasVideo,
                             int multiplier) {
  reasonClaim = reason;
  isHasVideo = hasVideo;
  numXReward = multiplier;
  ShowChest(type, std::move(granted));
}

void VPopupRewardChest::OnRewardsLanded() {
  // Without rewards there is nothing to multiply, so the tap area serves even if a video was asked
  // for.
  if (isHasVideo && !rewards.empty()) return offer->Show(rewards, reasonClaim, numXReward);
  if (Node* const hint = stage.tabToClaimBtn->GetNode().Find("hint")) {
    if (Label* const text = hint->Get<Label>()) WordClaimHint(*text);
  }
  stage.tabToClaimBtn->SetActive(true);
}

void VPopupRewardChest::ShowMultiplied(const std::vector<RewardRandom>& totals) {
  rewards = totals;
  // Rows and totals are paired by index, so the totals must keep the order of the rewards and not
  // outnumber the rows.
  for (size_t i = 0; i < rewards.size(); ++i)
    lstRewardShowing[i]->XValueElement(rewards[i].amount, rewards[i].isUnlimited);
  stage.tabToClaimBtn->SetActive(true);
}

}  // namespace pelmora
