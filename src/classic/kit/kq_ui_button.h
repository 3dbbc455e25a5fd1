#pragma once

#include <optional>
#include <string>

#include "classic/kit/ui_animation.h"
#include "engine/core/signal.h"
#include "engine/data/enum_names.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {
class Button;
}

namespace pelmora::classic {

class KQUIButton;

// Whether kit buttons take clicks: false while a click blocks them all. It lasts for a run.
struct SettingKQUIButton {
  bool isClickAvaiable = true;
  // The kit's waits run in real time, as the popups pause the game.
  bool ignoreTimeScale = true;

  static SettingKQUIButton& ThisRun() { return RunRecords::Of<SettingKQUIButton>(); }
};

// What a click plays on a button.
struct KQUIButtonBehavior {
  PELMORA_NESTED_ENUM(AnimationType, punch, state, animator);

  AnimationType ButtonAnimationType = AnimationType::punch;
  bool isType_State_Reset = false;
  std::string uiAnimationData;
  std::optional<UIAnimation> PunchAnimation;
  std::optional<UIAnimation> StateAnimation;

  // Takes a fresh copy of the preset's animation each time.
  float GetTotalDuration();
  void PlayAnimation(KQUIButton& button);
  void PlayAnimation(KQUIButton& button, Action onStart, Action onComplete);

 private:
  Ref<KQUIButton> lastButton;
};

// A button that gives with an animation when clicked and tells when that has run, blocking itself, or every kit
// button, meanwhile. It needs a `Button` on its node.
class KQUIButton : public Component {
 public:
  explicit KQUIButton(std::string clickPreset = "ButtonPunch");

  bool AllowMultipleClicks = false;
  bool BlockAllButtonClicks = true;
  bool UseOnPointerClick = true;
  KQUIButtonBehavior OnPointerClick_KQUIButtonBehavior;
  Signal<> OnPointerClickCallBack_Start;
  Signal<> OnPointerClickCallBack_Completed;
  bool UseOnPointerDown = false;
  Signal<> OnPointerDownCallBack;
  bool UseOnPointerUp = false;
  Signal<> OnPointerUpCallBack;

  bool Interactable() const;
  void SetInteractable(bool value) const;
  pelmora::Button& Button() const;

  void DisableButton(float duration);
  void DisableButton() const { SetInteractable(false); }
  void EnableButton() const { SetInteractable(true); }
  void DisableAllKQUIButton(float duration);
  void CallBack_OnPointerClick_Completed(float duration);
  // Owners hear a click through the completed-click event; the click itself asks nothing of the button.
  void TouchClick() {}

  const UIStart& Start() const { return start; }

  // Shows the button's own panel, when it has one, or just the button.
  void ShowView() const;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnClick();
  Routine SelfBlock(float duration);
  Routine BlockAll(float duration);
  Routine NoticeCompleted(float duration);
  void GiveBackClicks();

  UIStart start;
  mutable Ref<pelmora::Button> button;
  RoutineHandle selfBlock;
  bool isSelfBlocked = false;
  bool isBlockingAll = false;
};

}  // namespace pelmora::classic
