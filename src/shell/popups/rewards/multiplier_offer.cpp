/*
 * Offers a multiple of rewards that were already granted once, in exchange for a video. Show
 * stores the rewards and starts the delay before the refusal button fades in. A watched video
 * leads to GrantRest, which claims the remainder, hides the offer and hands on the new totals.
 */
#include "shell/popups/rewards/multiplier_offer.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "foundation/util/keys/ads_placement.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/popups/level/level_adverts.h"

namespace pelmora {
namespace {

constexpr float kNoThanksDelay = 1;
constexpr float kNoThanksFadeTime = 0.35f;

}  // namespace

void MultiplierOffer::OnCreate() {
  ui.claimVideoBtn->clicked.Listen({this, &MultiplierOffer::ClaimXReward});
  ui.claimNoThankBtn->clicked.Listen({this, [this] { onDeclined(); }});
}

void MultiplierOffer::Show(std::vector<RewardRandom> granted, Reason reason, int multiplier) {
  // Clears the previous showing first, so that its delay or fade cannot reveal the refusal button
  // early.
  Hide();
  rewards = std::move(granted);
  reasonClaim = reason;
  // Anything less would take rewards back.
  numXReward = std::max(multiplier, 1);
  isWatchVideo = false;

  ui.xValueRewardTxt->SetText(Localize("s_claim_x", numXReward));
  ui.claimVideoBtn->SetActive(true);
  showBtnClaimIE = StartRoutine(ShowNoThanks());
}

void MultiplierOffer::Hide() {
  showBtnClaimIE.Stop();
  ui.claimVideoBtn->SetActive(false);
  ui.claimNoThankBtn->SetActive(false);
  // The fade has to end before the alpha is reset, or it would raise it again.
  ui.claimNoThankCG->KillTweens();
  ui.claimNoThankCG->SetAlpha(0);
}

Routine MultiplierOffer::ShowNoThanks() {
  co_await Seconds(kNoThanksDelay);
  ui.claimNoThankBtn->SetActive(true);
  ui.claimNoThankCG->Tween().Fade(1, kNoThanksFadeTime);
}

void MultiplierOffer::ClaimXReward() {
  ShowVideoReward({this, &MultiplierOffer::GrantRest},
                  {this, [this] { ShowNoVideoNotice(ui.claimVideoBtn->GetNode()); }},
                  AdsPlacement::VideoReward::X_REWARD);
}

void MultiplierOffer::GrantRest() {
  // Grants once per showing; Show clears the flag.
  if (std::exchange(isWatchVideo, true)) return;
  for (RewardRandom& reward : rewards) {
    // With 30 coins and a multiplier of 3, this claims 60 and the stored total becomes 90.
    GiftDatabase::Claim(reward.typeItem, reward.amount * (numXReward - 1), reasonClaim, reward.isUnlimited);
    reward.amount *= numXReward;
  }
  Hide();
  PlaySound("reward");
  // Listeners get a reference to the member, which the next Show replaces, so they must copy what
  // they want to keep.
  onMultiplied(rewards);
}

}  // namespace pelmora
