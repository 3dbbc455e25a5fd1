/*
 * Drives one row of the pass: its step number, its two prize cards and the marks of the current
 * step. Init ties the row to a step and connects the buttons, and UpdateUI redraws it from the
 * challenge's saved data. Claims go through RoyalPassChallenge, so the row keeps no claim state of
 * its own. RoyalPassBox plays the two OnComplete methods around its call to CompleteStep.
 */
#include "events/royal_pass/reward_element_royal_pass.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/challenges/show_reward.h"
#include "events/royal_pass/royal_pass_challenge.h"
#include "events/royal_pass/royal_pass_chest_data.h"
#include "foundation/audio/music_manager.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/popups/rewards/reward_element.h"
#include "shell/popups/rewards/v_popup_reward_chest.h"
#include "shell/widgets/info_chest_controller.h"

namespace pelmora {
namespace {

using Pass = RoyalPassChallenge;

constexpr float kGlowTime = 0.5f;
// Slightly longer than the glow's 0.5, so the fade is over when the outline's end calls done.
constexpr float kOutlineTime = 0.55f;

}  // namespace

void RewardElementRoyalPass::Init(int step) {
  indexReward = step;
  ui.indexRewardTxt->SetText(std::to_string(step));
  InitSide(Pass::kFreeSide);
  InitSide(Pass::kPaidSide);
  UpdateUI();
}

// A side without a prize hides its card and connects nothing. The info button serves chests alone,
// and its listener belongs to the chest's controller, not to this row.
void RewardElementRoyalPass::InitSide(bool side) {
  const Side& parts = SideOf(side);
  const std::optional<RewardRandom> prize = Pass::Get().RewardOf(indexReward, side);
  parts.card->SetActive(prize.has_value());
  if (!prize) return;

  ShowReward(*parts.rewardElement, *prize);
  parts.claimBtn->clicked.Listen({this, [this, side] { OnClickClaim(side); }});
  parts.infoBtn->SetActive(Pass::IsChest(*prize));
  if (!Pass::IsChest(*prize)) return;
  parts.infoChestController->Init(RoyalPassChestData::Get().GetChest(indexReward, side).rewards, Layer::Popup);
  parts.infoBtn->clicked.Listen({&*parts.infoChestController, &InfoChestController::ShowInfo});
}

// Compares the row's step with the current one: with current at 3, steps 0 to 2 are reached, 3
// carries the marks and 4 onwards are future. Alpha and fill are set outright because MoveMarks
// may have left them at 0.
void RewardElementRoyalPass::UpdateUI() const {
  const Pass& pass = Pass::Get();
  const int current = pass.data.CurrentIndexReward();
  const bool isReached = indexReward < current;
  const bool isCurrent = indexReward == current;
  ui.indexFarmeImg->SetSprite(isReached ? ui.claimedSprite : isCurrent ? ui.currentSprite : ui.futureSprite);
  ui.fxcurrentFarme->SetActive(isCurrent);
  ui.fxcurrentFarme->SetAlpha(1);
  ui.outlineImg->SetFillAmount(isCurrent ? 1 : 0);
  ui.lockObjRoyal->SetActive(!Pass::IsActiveRoyalPack());

  for (const bool side : {Pass::kFreeSide, Pass::kPaidSide}) {
    const bool isOpen = side == Pass::kFreeSide || Pass::IsActiveRoyalPack();
    SideOf(side).doneObj->SetActive(isReached && isOpen && Pass::IsClaimedReward(indexReward, side));
    SideOf(side).claimBtn->SetActive(pass.CanClaim(indexReward, side));
  }
}

// Redraws even when Claim refuses, which brings a stale button back in line with the saved state.
// A granted claim implies that RewardOf has a value, so it can be dereferenced below. A chest
// opens its own popup, while a single prize flies up from its icon; its list holds exactly one
// entry.
void RewardElementRoyalPass::OnClickClaim(bool side) const {
  const Pass& pass = Pass::Get();
  const std::optional<std::vector<RewardRandom>> granted = pass.Claim(indexReward, side);
  UpdateUI();
  if (!granted) return;

  if (Pass::IsChest(*pass.RewardOf(indexReward, side))) {
    const TypeChest chest = side == Pass::kPaidSide ? TypeChest::ChestIAPRoyalPass : TypeChest::ChestFreeRoyalPass;
    VPopupRewardChest::Setup(false).Show(chest, *granted, Pass::ReasonOf(side), pass.config->is_video_x_reward,
                                         pass.config->num_x_reward);
  } else {
    PlaySound("claim");
    FlyUpReward(SideOf(side).rewardElement->IconImg().GetNode().WorldPosition(), granted->front());
  }
}

// Changes the sprite by hand, since the saved index still names this step as current until done
// runs.
void RewardElementRoyalPass::OnCompleteIndexReward(Action done) {
  ui.indexFarmeImg->SetSprite(ui.claimedSprite);
  PlaySound("unlock");
  MoveMarks(1, 0, std::move(done));
}

void RewardElementRoyalPass::OnCompleteShowNewAppear(Action done) { MoveMarks(0, 1, std::move(done)); }

void RewardElementRoyalPass::MoveMarks(float from, float to, Action done) const {
  ui.fxcurrentFarme->SetActive(true);
  ui.fxcurrentFarme->SetAlpha(from);
  ui.fxcurrentFarme->Tween().Fade(to, kGlowTime).Ease(Ease::Linear);
  ui.outlineImg->SetFillAmount(from).Tween().Fill(to, kOutlineTime).Ease(Ease::Linear).Then(std::move(done));
}

}  // namespace pelmora
