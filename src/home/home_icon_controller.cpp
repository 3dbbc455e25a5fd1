/*
 * The controller covers the screen with panelBlack, lets the icons record their positions 0.2 s
 * later and then uncovers it; afterwards it fades all icons out or in together.
 */
#include "home/home_icon_controller.h"

namespace pelmora {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kSettleTime = 0.2f;

}  // namespace

void IconMoveAnim::SetShown(bool isShown) const {
  // A fade still running in the other direction would fight the new one.
  canvasGroup->KillTweens();
  canvasGroup->Tween().Fade(isShown ? 1 : 0, kFadeTime);
  // Taps change at once, before the 0.1 s fade ends, so an icon on its way out takes none.
  canvasGroup->SetInteractable(isShown);
  canvasGroup->SetBlocksTaps(isShown);
}

void HomeIconController::Init() {
  panelBlack->SetActive(true);
  Routines::After(Seconds(kSettleTime), {this, &HomeIconController::OnSettled});
}

void HomeIconController::OnSettled() const {
  for (const auto& icon : iconMoves) icon->Init();
  panelBlack->SetActive(false);
}

void HomeIconController::MoveOutAllIcons() const {
  for (const auto& icon : iconMoves) icon->MoveOut();
}

void HomeIconController::MoveInAllIcons() const {
  for (const auto& icon : iconMoves) icon->MoveIn();
}

}  // namespace pelmora
