/*
 * Fills a side button from an event's data: icon, click action and a label that holds either the
 * time left or a title. While a countdown runs, each frame takes off real time, redraws the label
 * and reports the end through `OnCoolDownDone`.
 */
#include "shell/widgets/base_button_event.h"

#include "foundation/localisation/localize.h"
#include "foundation/util/time_manager.h"
#include "skin/buttons.h"

namespace pelmora {

BaseButtonEvent::Links BaseButtonEvent::LinksOf(Button& sideIcon) {
  return {.showBtn = sideIcon, .iconImg = skin::IconOf(sideIcon), .timeTxt = skin::LabelOf(sideIcon)};
}

void BaseButtonEvent::Init(const BaseDataButtonEvent& data, Action onClick, bool isReplaceIcon) {
  actionClick = std::move(onClick);
  if (isReplaceIcon && ui.iconImg) {
    ui.iconImg->SetSprite(data.icon);
    // A zero scale in the data means that the icon keeps the scale it has.
    if (data.scaleIcon != Vec2()) ui.iconImg->GetNode().SetScale(data.scaleIcon);
  }
  // Lets `Init` run again on the same button without one click being handled twice.
  ui.showBtn->clicked.Forget(this);
  ui.showBtn->clicked.Listen({this, &BaseButtonEvent::OnClick});
  InitState(data);
}

void BaseButtonEvent::InitState(const BaseDataButtonEvent& data) {
  timeLife = static_cast<double>(data.timeLife);
  isCoolDown = data.timeLife > BaseDataButtonEvent::kNoCountDown;
  ui.timeTxt->SetActive(isCoolDown || !data.titleIconShow.empty());
  if (isCoolDown) {
    ShowTimeLeft();
  } else {
    ui.timeTxt->SetText(data.titleIconShow.empty() ? "" : Localize(data.titleIconShow));
  }
}

void BaseButtonEvent::OnFrame() {
  if (!isCoolDown) return;
  timeLife -= FrameTime::ExactDelta(TimeKind::Real);
  ShowTimeLeft();
  if (timeLife <= 0) OnCoolDownDone();
}

void BaseButtonEvent::ShowTimeLeft() const {
  // The cast drops the fraction, so 59.9 seconds show as 59; `timeLife` itself keeps it, so that
  // short frames add up.
  ui.timeTxt->SetText(TimeManager::ShowTime(static_cast<int64_t>(timeLife)));
}

}  // namespace pelmora
