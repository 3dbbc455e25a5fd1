/*
 * Hooks the close buttons to Close, rewrites the remaining time each frame, and closes with a fade
 * when animation is on and there is a canvas group to fade.
 */
#include "events/challenges/challenge_box.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/challenges/challenge_controller.h"
#include "foundation/util/time_manager.h"

namespace pelmora {
namespace {

constexpr float kFadeOutTime = 0.1f;

}  // namespace

void ChallengeBox::Init() {
  for (const auto& button : frame.closeButtons) button->clicked.Listen({this, &ChallengeBox::Close});
}

void ChallengeBox::Show() {
  // Ends a fade still running, whose last act would otherwise hide the box just shown.
  fadeOut.Complete();
  BaseBox::Show();
}

void ChallengeBox::DoClose() {
  if (!isAnim || !canvasGruop) return BaseBox::DoClose();
  canvasGruop->KillTweens();
  // The killed tweens may have left it half transparent.
  canvasGruop->SetAlpha(1);
  canvasGruop->SetInteractable(false);
  fadeOut = canvasGruop->Tween().Fade(0, kFadeOutTime).RealTime().Then({this, [this] { SetActive(false); }});
}

ChallengeBase& ChallengeBox::Challenge() const { return *ChallengeController::Get().GetChallenges(type); }

void ChallengeBox::OnFrame() {
  if (!frame.timeLeftTxt) return;
  frame.timeLeftTxt->SetText(TimeManager::ShowTime6(static_cast<int64_t>(Challenge().TimeLeft())));
}

}  // namespace pelmora
