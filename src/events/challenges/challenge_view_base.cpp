/*
 * Shows a challenge's progress on its home button, first as the player last saw it and then caught
 * up with what was earned since. BindHomeSetup must find the challenge first, as the later steps
 * use controller unchecked. Init draws the remembered count, and InitState flies the unseen items
 * in and fills the bar. After that OnProgressShown runs the challenge's actionOpenBox, and
 * OnOpenBoxDone redraws the bar for the step that follows.
 */
#include "events/challenges/challenge_view_base.h"

#include <algorithm>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/challenges/challenge_base.h"
#include "events/challenges/challenge_controller.h"
#include "foundation/localisation/localize.h"
#include "foundation/util/time_manager.h"
#include "home/chests/start_chest_effect.h"
#include "home/home_controller.h"

namespace pelmora {

void ChallengeViewBase::BindHomeSetup() {
  controller = ChallengeController::Get().GetChallenges(typeChallenge);
  // The link goes both ways: the challenge reaches its button through view. A type that isn't
  // listed leaves both sides unbound.
  if (controller) controller->view = this;
}

void ChallengeViewBase::Init() {
  if (ui.starClaim) ui.starClaim->Init();
  // Dropping the old listener first lets Init run again without one click opening the box twice.
  ui.challengeBtn->clicked.Forget(this);
  ui.challengeBtn->clicked.Listen({this, &ChallengeViewBase::OnClickOpenBox});
  ShowSeenState();
}

void ChallengeViewBase::ShowSeenState() {
  if (IsHasProgess()) {
    // Uses the remembered count and not the current one, so that the flight still has a difference
    // to show.
    StepProgress seen = controller->ProgressOf(controller->data.RememberCurrentNumItem());
    seen.needed = std::max(seen.needed, 1);
    const bool isDone = controller->IsClaimAllReward();
    if (ui.progessTxt) ui.progessTxt->SetText(isDone ? Localize("s_done") : seen.Text());
    SetProgessBarImg(isDone ? 1 : seen.Fill(), false);
  }
  if (ui.iconObj) ui.iconObj->SetActive(controller->IsChallengeActive());
}

void ChallengeViewBase::InitState() {
  if (controller->IsChallengeActive()) ShowProgess();
}

void ChallengeViewBase::OnSeasonChanged() {
  ShowSeenState();
  InitState();
}

void ChallengeViewBase::ShowProgess() {
  const DataChallenge& data = controller->data;
  // With nothing unseen no flight starts, so OnProgressShown isn't reached from here.
  if (data.NumUnseenItems() == 0) return;
  FlyItems(data.NumUnseenItems(), StepProgress{data.CurrentNumItem(), controller->CurrentItemRequirement()}.Fill());
}

void ChallengeViewBase::FlyItemsInTurn(float fill) {
  const int count = controller->data.NumUnseenItems();
  if (count == 0) return;
  const auto isClear = [] { return !HomeController::Queue().IsHasSuperStarLegendaryShow; };
  if (isClear()) return FlyItems(count, fill);
  // Count and fill are taken before the wait, so the flight shows the progress as it stood at the
  // call.
  Routines::After(Until(isClear), {this, [this, count, fill] { FlyItems(count, fill); }});
}

void ChallengeViewBase::FlyItems(int count, float fill) {
  const auto onArrived = [this, fill] {
    // Finishes a punch that is still running, so that the next one starts from the icon's resting
    // state.
    ui.iconAnim->CompleteTweens();
    ui.iconAnim->Tween().Punch(0.25f, kFillTime);
    // Without a bar there is no fill to wait for, so the last step runs at once.
    if (!IsHasProgess()) return OnProgressShown();
    // Once every reward is claimed the words stay as they are, and only the bar moves.
    if (!controller->IsClaimAllReward()) ShowStepText(controller->ProgressOf(controller->data.CurrentNumItem()));
    SetProgessBarImg(fill, true, kFillTime, {this, &ChallengeViewBase::OnProgressShown});
  };
  ui.starClaim->ShowStar(ui.posStarSpawn->WorldPosition(), ui.iconAnim->WorldPosition(), count, {this, onArrived});
}

void ChallengeViewBase::OnProgressShown() { controller->actionOpenBox.RunOnce(); }

void ChallengeViewBase::SetProgessBarImg(float fillAmountValue, bool isAnim, float timeFill, Action actionProgessDone) {
  // Progress beyond the requirement shows as a full bar: 1.2 becomes 1.
  const float fill = std::clamp(fillAmountValue, 0.0f, 1.0f);
  if (isAnim) {
    ui.progessImg->Tween().Fill(fill, timeFill).Then(std::move(actionProgessDone));
  } else {
    ui.progessImg->SetFillAmount(fill);
  }
}

void ChallengeViewBase::ShowStepText(const StepProgress& progress) const {
  if (ui.progessTxt) ui.progessTxt->SetText(progress.Text());
}

void ChallengeViewBase::OnOpenBoxDone() {
  if (!IsHasProgess()) return;
  const StepProgress progress = controller->ProgressOf(controller->data.CurrentNumItem());
  const bool isDone = controller->IsClaimAllReward();
  if (ui.progessTxt) ui.progessTxt->SetText(isDone ? Localize("s_done") : progress.Text());
  // Passes no follow-up action, so this refill doesn't lead back to OnProgressShown and
  // actionOpenBox.
  SetProgessBarImg(isDone ? 1 : progress.Fill(), true);
}

void ChallengeViewBase::OnClickOpenBox() { controller->OpenBox(false); }

void ChallengeViewBase::ShowCoolDownEnd(double time) const {
  ui.timeLeftTxt->SetText(TimeManager::ShowTime6(static_cast<int64_t>(time)));
}

}  // namespace pelmora
