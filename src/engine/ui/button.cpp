/*
 * Turns pointer events into signals, and keeps the state of the press that decides which of them
 * are posted.
 */
#include "engine/ui/button.h"

#include "engine/input/touch_area.h"

namespace pelmora {

void Button::OnCreate() { TouchArea::EnsureOn(GetNode()); }

void Button::SetInteractable(bool value) {
  if (value == isInteractable) return;
  isInteractable = value;
  Release();
  interactableChanged.Post(value);
}

void Button::OnPointerDown(const Pointer&) {
  tookLastPress = isPressed = isInteractable;
  if (isPressed) pressed.Post();
}

void Button::OnClick(const Pointer&) {
  // A press begun while the button was not interactable gives no click, even if it becomes
  // interactable before the pointer lifts.
  if (tookLastPress && isInteractable) clicked.Post();
}

void Button::Release() {
  if (std::exchange(isPressed, false)) released.Post();
}

}  // namespace pelmora
