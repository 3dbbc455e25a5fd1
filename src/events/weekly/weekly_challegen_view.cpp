/*
 * Drives the egg bar on the home screen. New eggs fly to the egg icon, their arrival fills the
 * bar, and the end of that fill goes back to the base class through OnProgressShown. When a step
 * is won, the challenge calls ShowClaimReward through the home queue, and OnClaimDone marks the
 * eggs as seen, refreshes the bar and lets the queue go on.
 */
#include "events/weekly/weekly_challegen_view.h"

#include "board/boosters/item_in_game_view.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/weekly/reward_home_weekly.h"
#include "events/weekly/weekly_challegen.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "home/home_controller.h"
#include "shell/effects/fx_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kBarTime = 0.45f;
constexpr float kEggScale = 0.75f;

}  // namespace

void WeeklyChallegenView::InitState() {
  // A track without steps has nothing to show, so the whole bar is hidden.
  SetActive(controller->StepCount() > 0);
  const bool isUnlocked = controller->IsUnlocked();
  track.lockObj->SetActive(!isUnlocked);
  track.unlockObj->SetActive(isUnlocked);
  ui.challengeBtn->SetInteractable(isUnlocked);
  track.levelUnlockTxt->SetText(Localize("s_unlock_at", controller->config->level_unlock));
  ShowCurrentRewards();
  ChallengeViewBase::InitState();
}

void WeeklyChallegenView::ShowProgess() {
  const int eggs = controller->data.NumUnseenItems();
  // Nothing flies and no callback follows. CheckChallenge also leaves early without unseen eggs,
  // so the queue is not waiting for this.
  if (eggs == 0) return;
  ItemFXView& flier = track.itemView->GetItemFX();
  flier.GetNode().SetWorldPosition(ui.posStarSpawn->WorldPosition());
  flier.Show(GiftType::WeeklyChallgeneItem, eggs,
             {.actionCome = {this, &WeeklyChallegenView::OnEggsArrived},
              .destinationFollow = track.eggPosProgess,
              .scale = kEggScale,
              .isJump = true});
}

void WeeklyChallegenView::OnEggsArrived() {
  // A step that has just been completed can leave a count of zero; FullWhenZero shows that as a
  // full bar, not an empty one.
  const StepProgress progress = controller->ProgressOf(controller->data.CurrentNumItem()).FullWhenZero();
  ShowStepText(progress);
  SetProgessBarImg(progress.Fill(), true, kBarTime, {this, &WeeklyChallegenView::OnProgressShown});
  PlaySound("collect");
  Node& burst = GameController::ThisRun().fXController->GetFX(FXController::TypeFX::ClaimStarChestHome);
  burst.SetWorldPosition(track.eggPosProgess->WorldPosition());
}

void WeeklyChallegenView::SetProgessBarImg(float fillAmountValue, bool isAnim, float /*timeFill*/,
                                           Action actionProgessDone) {
  // The caller's time is dropped, so every fill of this bar uses kBarTime, including fills started
  // by the base class.
  ChallengeViewBase::SetProgessBarImg(fillAmountValue, isAnim, kBarTime, std::move(actionProgessDone));
}

// The step has already been advanced by the challenge, so CurrentReward() is the prize that comes
// next, or none after the last step.
void WeeklyChallegenView::ShowClaimReward() {
  track.currentRewardShow->OnClaimWeeklyReward(*track.posStartReward, track.posShowClaimReward->WorldPosition(),
                                               CurrentReward(), {this, &WeeklyChallegenView::OnClaimDone});
}

// The queue is released last, when the data and the bar are up to date, so that a popup it opens
// next does not meet the old state.
void WeeklyChallegenView::OnClaimDone() {
  controller->data.MarkItemsSeen();
  OnOpenBoxDone();
  HomeController::Queue().NextSuggetSuperStarLegendaryShow();
}

// ShowCurrentRewards has to come last: on a finished track it fills the bar again, which the reset
// to 0 would otherwise undo.
void WeeklyChallegenView::OnOpenBoxDone() {
  SetProgessBarImg(0, false);
  ChallengeViewBase::OnOpenBoxDone();
  ShowCurrentRewards();
}

void WeeklyChallegenView::ShowCurrentRewards() {
  // The home queue waits for the end of a claim, so nothing may take its button away.
  if (track.currentRewardShow->IsClaiming()) return;
  const std::optional<RewardRandom> reward = CurrentReward();
  // The tick and the prize exclude each other. An empty prize still counts as one, so a step
  // without rewards does not look like the end of the track.
  track.doneChallengeObj->SetActive(!reward);
  track.currentRewardShow->SetActive(reward.has_value());
  if (!reward) return DoneWeeklyChallenge();
  track.currentRewardShow->Rest(*reward);
}

void WeeklyChallegenView::DoneWeeklyChallenge() {
  ui.progessTxt->SetText(Localize("s_complete"));
  ui.iconObj->SetActive(false);
  SetProgessBarImg(1, false);
}

std::optional<RewardRandom> WeeklyChallegenView::CurrentReward() const {
  return dynamic_cast<const WeeklyChallegen&>(*controller).GetCurrentRewardData();
}

}  // namespace pelmora
