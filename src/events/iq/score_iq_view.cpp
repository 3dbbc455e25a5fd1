/*
 * Shows the score and the combo chain. A match sets the chain's label, fills the bar and starts a
 * tween towards the controller's total, while the controller drains the bar from frame to frame.
 * Init comes first, since the tween's target is read through the controller it stores.
 */
#include "events/iq/score_iq_view.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "events/iq/score_iq_controller.h"
#include "foundation/localisation/localize.h"

namespace pelmora {
namespace {

constexpr float kCountTime = 1;
constexpr float kBumpScale = 1.3f;
constexpr float kBumpTime = 0.2f;

void Bump(Label& label) {
  // A bump that is cut short leaves the label somewhere between 1 and 1.3, so the scale is put
  // back to 1 before the next one starts.
  label.KillTweens();
  label.GetNode().SetScale(1);
  label.Tween().Scale(kBumpScale, kBumpTime).Loops(2, Loop::Yoyo);
}

}  // namespace

void ScoreIQView::Init(ScoreIQController& scores) {
  controller = scores;
  ShowScore(0);
  ResetCombo();
}

void ScoreIQView::AddCombo(const ComboData& step) {
  ShowStep(step.score, 1);
  UpdateIQValue();
  Bump(*ui.comboTxt);
}

void ScoreIQView::ResetCombo() { ShowStep(1, 0); }
void ScoreIQView::CoolDownCombo(float ratio) { ui.progessComboImg->SetFillAmount(ratio); }

void ScoreIQView::UpdateIQValue() {
  const auto show = [this](float value) { ShowScore(static_cast<int>(std::lround(value))); };
  const auto target = static_cast<float>(controller->CurrentIQScore());
  textTween.Kill();
  textTween = Tweens::Value(this, static_cast<float>(valueCache), target, kCountTime, show).RealTime();
  Bump(*ui.iqTxt);
}

void ScoreIQView::ShowScore(int value) {
  // Stored on every tick of the tween, so a match in mid-count goes on from the number on screen
  // and not from the old target.
  valueCache = value;
  ui.iqTxt->SetText(Localize("s_iq_score", value));
}

void ScoreIQView::ShowStep(int score, float ratio) {
  ui.comboTxt->SetText(Localize("s_iq_combo", score));
  CoolDownCombo(ratio);
}

}  // namespace pelmora
