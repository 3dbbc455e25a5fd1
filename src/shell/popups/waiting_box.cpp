/*
 * Runs two overlays that cover the game during waits. `Setup` makes an overlay from its template
 * on first use and shows it; `ShowWaiting` then sets its text, cancel button and optional
 * time-out, and locks escape. Overlapping waits are counted in `showQueue`, and `HideWaiting`,
 * which the time-out also goes through, keeps the overlay up until that count is zero.
 */
#include "shell/popups/waiting_box.h"

#include "engine/core/log.h"
#include "engine/graphics/label.h"
#include "engine/scene/template.h"
#include "engine/system/run_records.h"
#include "engine/ui/button.h"
#include "foundation/util/keys/path_popups.h"
#include "shell/popups/box_controller.h"

namespace pelmora {
namespace {

constexpr float kCancelButtonTime = 0.25f;

// Each run makes its own overlay of a kind, when it is first shown.
template <class T>
struct OverlayRun {
  Ref<T> instance;
};

template <class T>
T& ShowOverlay(std::string_view path) {
  Ref<T>& instance = RunRecords::Of<OverlayRun<T>>().instance;
  if (!instance) instance = Template::At(path).Make<T>();
  instance->SetActive(true);
  return *instance;
}

}  // namespace

void WaitingOverlay::OnCreate() {
  // The lambda looks up `onClickCancel` at the click, so `SetCancelButton` can change the action
  // without a new listener.
  ui.cancelButton->clicked.Listen({this, [this] { onClickCancel(); }});
}

void WaitingOverlay::Open(bool useTimeout, const std::string& status, bool isShowCancelButton) {
  UpdateTextStatus(status);
  BoxController::Instance().isLockEscape = true;
  SetActive(true);
  isShowCancelButton ? ShowCancelButton() : HideCancelButton();
  if (useTimeout) StartTimeout(kDefaultTimeout, {});
}

void WaitingOverlay::StartTimeout(float seconds, Action onExpiry) {
  action = std::move(onExpiry);
  // An earlier timer left running would fire on its old schedule and run the new action too soon.
  waitDispose.Stop();
  waitDispose = Routines::After(RealSeconds(seconds), {this, &WaitingOverlay::TimeOut});
}

void WaitingOverlay::TimeOut() {
  if (!GetNode().IsActive()) return;
  // The waiting overlay's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("TimeOut");
  // Hiding comes first, so that an action that opens the overlay again is not undone. With
  // requests still counted the overlay stays, yet the action runs.
  HideWaiting(false);
  action();
}

void WaitingOverlay::HideWaiting(bool isLockEscape) {
  waitDispose.Stop();
  if (showQueue != 0) return;
  BoxController::Instance().isLockEscape = isLockEscape;
  SetActive(false);
}

void WaitingOverlay::ShowCancelButton() const {
  ui.cancelButton->SetInteractable(true);
  ui.cancelButton->GetNode().SetActive(true).SetScale(0).Tween().Scale(1, kCancelButtonTime);
}

void WaitingOverlay::HideCancelButton() const {
  ui.cancelButton->SetInteractable(false);
  ui.cancelButton->SetActive(false);
}

void WaitingOverlay::UpdateTextStatus(const std::string& status) const { ui.msgText->SetText(status); }

WaitingBox& WaitingBox::Setup() { return ShowOverlay<WaitingBox>(PathPopups::WAITING_BOX); }

void WaitingBox::ShowWaiting(bool useTimeout, const std::string& status, bool isShowCancelButton, bool isMinimise) {
  Open(useTimeout, status, isShowCancelButton);
  ShowForm(isMinimise);
}

void WaitingBox::ShowWaiting(float time, Action onExpiry, bool isMinimise) {
  ShowWaiting(false, "", false, isMinimise);
  StartTimeout(time, std::move(onExpiry));
}

void WaitingBox::ForceHideWaiting(bool isLockEscape) {
  // `HideWaiting` returns early on any count but zero, so the count is cleared first.
  showQueue = 0;
  HideWaiting(isLockEscape);
}

void WaitingBox::ShowQueue() {
  // The count goes up inside the log call's argument, so this line cannot be dropped as mere
  // tracing.
  Log::Debug("<color=#00FFFF>Show Queue(+): {}</color>", ++showQueue);
  ShowWaiting(false);
}

void WaitingBox::HideQueue() {
  // After two `ShowQueue` calls the count is 2: the first `HideQueue` leaves 1 and the overlay
  // stays, the second reaches 0 and hides it. A surplus call stays at 0 and hides again.
  showQueue = std::max(showQueue - 1, 0);
  Log::Debug("<color=#00FFFF>Show Queue(-): {}</color>", showQueue);
  if (showQueue == 0) HideWaiting(false);
}

void WaitingBox::ShowForm(bool isMinimise) const {
  main->SetActive(!isMinimise);
  minimise->SetActive(isMinimise);
}

WaitingSmallBox& WaitingSmallBox::Setup() { return ShowOverlay<WaitingSmallBox>(PathPopups::WAITING_BOX_SMALL); }

void WaitingSmallBox::ShowWaiting(bool useTimeout, const std::string& status, bool isShowCancelButton) {
  Open(useTimeout, status, isShowCancelButton);
}

void WaitingSmallBox::ShowWaiting(float time, Action onExpiry) {
  ShowWaiting(false);
  StartTimeout(time, std::move(onExpiry));
}

void WaitingSmallBox::ShowQueue() {
  // Only the first request opens the overlay, so later ones leave its text and cancel button as
  // they are.
  if (++showQueue == 1) ShowWaiting(false);
}

void WaitingSmallBox::HideQueue() {
  if (showQueue <= 0) return;
  if (--showQueue == 0) HideWaiting(false);
}

}  // namespace pelmora
