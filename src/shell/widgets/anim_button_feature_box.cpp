/*
 * Bobs a button with a chain of tweens that restarts itself, and shows or hides its outline by
 * scale and tint, not by activation.
 */
#include "shell/widgets/anim_button_feature_box.h"

#include "engine/graphics/image.h"

namespace pelmora {
namespace {

constexpr float kBobReach = 10;
constexpr float kBobTime = 0.5f;
constexpr float kHiddenScale = 0.01f;

}  // namespace

void AnimButtonFeatureBox::OnEnable() { Bob(kBobReach); }

void AnimButtonFeatureBox::Bob(float reach) {
  // Each leg ends by starting the opposite one: from height 0 it goes to 10, back to 0, and on
  // until `OnDisable` kills the tween.
  ui.ogMove->Tween().MoveY(ui.ogMove->Position().y + reach, kBobTime).Then({this, [this, reach] { Bob(-reach); }});
}

void AnimButtonFeatureBox::OnOutLine() const {
  ui.outLine->SetScale(1);
  ui.outLineBtn->SetTint(kWhite);
}

void AnimButtonFeatureBox::OffOutLine() const {
  ui.outLine->SetScale(kHiddenScale);
  ui.outLineBtn->SetTint(kWhite.WithAlpha(0));
}

}  // namespace pelmora
