/*
 * Counts a label from the last number shown to the subclass's current value. `Init` wires the plus
 * button and then lets `AddingEvent` subscribe, and the notices come back through `UpdateValue`.
 */
#include "shell/widgets/base_top_button_gui.h"

#include <cmath>

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"

namespace pelmora {
namespace {

constexpr float kCountTime = 1;

}  // namespace

void BaseTopButtonGUI::Init() {
  ui.plusButton->clicked.Forget(this);
  if (ui.canClickIAP) ui.plusButton->clicked.Listen({this, &BaseTopButtonGUI::OnClick});
  ui.plusImage->SetActive(ui.canClickIAP);
  SetCanClickIAP(ui.canClickIAP);
  InitState();
  // Set last, so that an `UpdateValue` made from `AddingEvent` shows the first number at once
  // instead of running up from zero.
  isInited = true;
}

void BaseTopButtonGUI::InitState() {
  OnStart();
  AddingEvent();
}

void BaseTopButtonGUI::SetCanClickIAP(bool canClick) const { ui.plusButton->SetInteractable(canClick); }

void BaseTopButtonGUI::UpdateValue(bool isEnable) {
  textTween.Kill();
  if (isEnable || !isInited || !IsRunning()) return ShowNumber(GetValue());

  // Starts from the number on the label, so a run cut short goes on without a jump: from 100 to
  // 200, `t` = 0.5 shows 150.
  const auto count = [this, from = static_cast<double>(valueCache), to = static_cast<double>(GetValue())](float t) {
    ShowNumber(static_cast<int>(std::lround(std::lerp(from, to, t))));
  };
  textTween = Tweens::Value(this, 0, 1, kCountTime, count).RealTime().Then({this, [this] { ShowNumber(GetValue()); }});
}

void BaseTopButtonGUI::ShowNumber(int value) {
  valueCache = value;
  ui.valueText->SetText(LocalizedNumber(value));
}

}  // namespace pelmora
