#pragma once

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace pelmora {

// Makes its node's rectangle something to tap. It has no look of its own: the skin follows its signals.
class Button : public Component, public PointerHandler {
 public:
  Signal<> clicked;
  Signal<> pressed;
  // Follows every `pressed`, with or without a click.
  Signal<> released;
  Signal<bool> interactableChanged;

  // A button that is not interactable still swallows taps.
  bool IsInteractable() const { return isInteractable; }
  void SetInteractable(bool value);
  bool IsPressed() const { return isPressed; }

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override { Release(); }
  void OnClick(const Pointer&) override;

 protected:
  void OnCreate() override;
  void OnDisable() override { Release(); }

 private:
  void Release();

  bool isInteractable = true;
  bool isPressed = false;
  bool tookLastPress = false;
};

}  // namespace pelmora
