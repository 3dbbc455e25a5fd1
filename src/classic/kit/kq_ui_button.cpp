/*
 * Adds click animations, blocking and notices to an engine button. OnClick leads: it raises the
 * blocks, posts the start notice, plays the animation and then waits the animation's length to
 * post the completed notice. Blocks and notice take their length from GetTotalDuration, so they
 * run side by side. The flag isClickAvaiable is shared by the kit's buttons, so the button that
 * clears it has to give it back, whether its wait ends or it goes away first.
 */
#include "classic/kit/kq_ui_button.h"

#include <stdexcept>

#include "classic/kit/kq_ui_view.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace pelmora::classic {
namespace {

// The notices with a click wait a little past its animation.
constexpr float kNoticeOverrun = 0.1f;

// With scaled seconds, a time scale of zero would hold the blocks and notices until the game runs
// again.
Wait KitSeconds(float seconds) {
  return SettingKQUIButton::ThisRun().ignoreTimeScale ? RealSeconds(seconds) : Seconds(seconds);
}

}  // namespace

// Looks the preset up afresh and keeps it in the member for its type, so a changed uiAnimationData
// takes effect at the next click. An animator or an unknown preset gives 0, and the waits built on
// it are then zero long.
float KQUIButtonBehavior::GetTotalDuration() {
  switch (ButtonAnimationType) {
    case AnimationType::punch:
      PunchAnimation = PresetAnimation(uiAnimationData);
      return PunchAnimation ? PunchAnimation->TotalDuration() : 0;
    case AnimationType::state:
      StateAnimation = PresetAnimation(uiAnimationData);
      return StateAnimation ? StateAnimation->TotalDuration() : 0;
    case AnimationType::animator: return 0;
  }
  return 0;
}

void KQUIButtonBehavior::PlayAnimation(KQUIButton& button) {
  lastButton = button;
  if (ButtonAnimationType == AnimationType::animator) return;
  // A reference, so that the preset just looked up lands in the member, where the overload below
  // reads it.
  std::optional<UIAnimation>& animation = ButtonAnimationType == AnimationType::state ? StateAnimation : PunchAnimation;
  animation = PresetAnimation(uiAnimationData);
  if (!animation) return;
  // Running animations stop before the new one begins, so that two do not pull at the same node. A
  // missing preset returns earlier and leaves them running.
  StopAnimations(button);
  classic::PlayAnimation(button, *animation, button.Start(), ButtonAnimationType == AnimationType::punch);
}

// Neither callback is called when there is no enabled animation to time them by.
void KQUIButtonBehavior::PlayAnimation(KQUIButton& button, Action onStart, Action onComplete) {
  PlayAnimation(button);
  const std::optional<UIAnimation>& animation =
      ButtonAnimationType == AnimationType::state ? StateAnimation : PunchAnimation;
  if (ButtonAnimationType == AnimationType::animator || !animation || !animation->IsEnabled()) return;
  const float delay = animation->StartDelay();
  // Counted from onStart, not from the click: a total of 0.5 s with a delay of 0.1 s gives 0.5 s,
  // which ends 0.1 s after the animation.
  const float rest = animation->TotalDuration() - delay + kNoticeOverrun;
  const bool resets = ButtonAnimationType == AnimationType::state && isType_State_Reset;
  // The reference lets the late callback test whether the button still exists; onComplete is
  // called either way.
  const Ref<KQUIButton> target = button;
  // On a runner that outlives the button.
  Routines::After(KitSeconds(delay), {Owner::Forever(), [onStart, onComplete, rest, resets, target] {
                                        onStart();
                                        Routines::After(KitSeconds(rest),
                                                        {Owner::Forever(), [=] {
                                                           Log::Debug("InvokeCallbacks:{}", rest);
                                                           // The reset precedes onComplete, so the callback
                                                           // finds the button back in its starting state.
                                                           if (resets && target)
                                                             target->Start().ResetAll(target->GetNode());
                                                           onComplete();
                                                         }});
                                      }});
}

KQUIButton::KQUIButton(std::string clickPreset) {
  OnPointerClick_KQUIButtonBehavior.uiAnimationData = std::move(clickPreset);
}

void KQUIButton::OnCreate() {
  // Taken at creation, before a click can animate the node, since ResetAll returns the node to
  // this state.
  start = UIStart::Of(GetNode());
  Button().clicked.Listen({this, &KQUIButton::OnClick});
  // The flag is read at each press, so it can be switched after the button was created.
  Button().pressed.Listen({this, [this] {
                             if (UseOnPointerDown) OnPointerDownCallBack.Post();
                           }});
  Button().released.Listen({this, [this] {
                              if (UseOnPointerUp) OnPointerUpCallBack.Post();
                            }});
}

// Finds the engine's button on first use and keeps it. A node without one throws with its path, so
// callers need no null check.
pelmora::Button& KQUIButton::Button() const {
  if (!button) button = GetNode().Get<pelmora::Button>();
  if (!button) throw std::logic_error(GetNode().Path() + " is a kit button with no button");
  return *button;
}

bool KQUIButton::Interactable() const { return Button().IsInteractable(); }
void KQUIButton::SetInteractable(bool value) const { Button().SetInteractable(value); }

void KQUIButton::ShowView() const {
  // A node with a view is shown through that view; a plain one is just activated.
  if (KQUIView* const view = GetNode().Get<KQUIView>()) return view->ShowView();
  GetNode().SetActive(true);
}

void KQUIButton::OnClick() {
  if (!UseOnPointerClick || !SettingKQUIButton::ThisRun().isClickAvaiable || !Interactable()) return;
  KQUIButtonBehavior& behavior = OnPointerClick_KQUIButtonBehavior;
  // The blocks go up before any notice is posted, so a listener already finds them in place.
  if (!AllowMultipleClicks) DisableButton(behavior.GetTotalDuration());
  if (BlockAllButtonClicks) DisableAllKQUIButton(behavior.GetTotalDuration());
  OnPointerClickCallBack_Start.Post();
  behavior.PlayAnimation(*this);
  CallBack_OnPointerClick_Completed(behavior.GetTotalDuration());
}

void KQUIButton::DisableButton(float duration) {
  // A button that is already off is left alone; otherwise the end of the wait would switch on a
  // button that something else had switched off.
  if (!Interactable()) return;
  SetInteractable(false);
  isSelfBlocked = true;
  selfBlock = StartRoutine(SelfBlock(duration));
}

Routine KQUIButton::SelfBlock(float duration) {
  co_await KitSeconds(duration);
  SetInteractable(true);
  isSelfBlocked = false;
  selfBlock = {};
}

void KQUIButton::DisableAllKQUIButton(float duration) {
  SettingKQUIButton::ThisRun().isClickAvaiable = false;
  // Marks this button as the one that owes the clicks back.
  isBlockingAll = true;
  StartRoutine(BlockAll(duration));
}

Routine KQUIButton::BlockAll(float duration) {
  co_await KitSeconds(duration);
  GiveBackClicks();
}

void KQUIButton::GiveBackClicks() {
  // The exchange lets a block be returned once, so a later call from OnDisable or OnDestroy cannot
  // lift a block that another button has raised since.
  if (!std::exchange(isBlockingAll, false)) return;
  SettingKQUIButton::ThisRun().isClickAvaiable = true;
}

void KQUIButton::CallBack_OnPointerClick_Completed(float duration) { StartRoutine(NoticeCompleted(duration)); }

Routine KQUIButton::NoticeCompleted(float duration) {
  co_await KitSeconds(duration);
  OnPointerClickCallBack_Completed.Post();
}

// A button that goes away in the middle of its wait hands the clicks back, or every kit button would stay dead.
void KQUIButton::OnDisable() {
  // The order matters: an animation still running could move the node again after the reset.
  StopAnimations(*this);
  start.ResetAll(GetNode());
  if (std::exchange(isSelfBlocked, false)) {
    // The old wait is stopped so that it cannot end a later block too early.
    selfBlock.Stop();
    selfBlock = {};
    SetInteractable(true);
  }
  GiveBackClicks();
}

void KQUIButton::OnDestroy() { GiveBackClicks(); }

}  // namespace pelmora::classic
