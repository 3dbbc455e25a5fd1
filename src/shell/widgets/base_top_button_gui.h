#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Label;

// A counter whose number runs to each new value, with a plus button to get more.
class BaseTopButtonGUI : public Component {
 public:
  struct Links {
    Link<Label> valueText;
    Link<Node> plusImage;
    Link<Button> plusButton;
    bool canClickIAP = true;
  };

  explicit BaseTopButtonGUI(const Links& ui) : ui(ui) {}

  void Init();
  void InitState();
  void SetCanClickIAP(bool canClick) const;
  // With `isEnable`, at once.
  virtual void UpdateValue(bool isEnable);

 protected:
  // Before the counter subscribes, for one that needs more set-up than the plain counters do.
  virtual void OnStart() {}
  // Subscribes to the notices of a change, in place of any earlier subscription.
  virtual void AddingEvent() = 0;
  virtual void OnClick() = 0;
  virtual int GetValue() const = 0;

  Label& ValueText() const { return *ui.valueText; }

 private:
  void OnEnable() override { UpdateValue(true); }
  void OnDisable() override { textTween.Complete(); }

  void ShowNumber(int value);

  Links ui;
  // The number that the label shows now.
  int valueCache = 0;
  TweenHandle textTween;
  bool isInited = false;
};

}  // namespace pelmora
