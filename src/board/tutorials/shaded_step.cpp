/*
 * Shows and hides the overlay that shaded steps share in form. `ShowOverlay` comes first, since it
 * resets the shade that `Darken` then fades in.
 */
#include "board/tutorials/shaded_step.h"

#include "engine/graphics/image.h"

namespace pelmora {
namespace {

constexpr float kDarkness = 215 / 255.0f;
constexpr float kDarkenTime = 0.3f;
constexpr float kLightenTime = 0.15f;

}  // namespace

void ShadedStep::Init(TutorialFunController& owner) {
  TutorialBase::Init(owner);
  overlay.parentTut->SetActive(false);
}

void ShadedStep::ShowOverlay() const {
  overlay.parentTut->SetActive(true).BringToFront();
  overlay.tutObj->SetActive(true);
  // A fade left from an earlier ending would go on changing the alpha, and would hide the parent
  // once finished.
  overlay.panelBlack->KillTweens();
  overlay.panelBlack->SetAlpha(0);
}

void ShadedStep::Darken() const { overlay.panelBlack->Tween().Fade(kDarkness, kDarkenTime); }

void ShadedStep::PointAt(const Node& target) const {
  overlay.handTut->SetActive(true).SetWorldPosition(target.WorldPosition());
}

void ShadedStep::OnEndTut() {
  TutorialBase::OnEndTut();
  overlay.tutObj->SetActive(false);
  overlay.handTut->SetActive(false);
  overlay.panelBlack->KillTweens();
  // The parent holds the shade, so it is hidden only after the fade.
  overlay.panelBlack->Tween().Fade(0, kLightenTime).Then({this, [this] { overlay.parentTut->SetActive(false); }});
}

}  // namespace pelmora
