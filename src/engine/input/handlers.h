#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace pelmora {

// The finger during one press, in world units.
struct Pointer {
  Vec2 position;
  Vec2 pressPosition;
};

// For a component that reacts to taps. A press goes to the nearest one at or above the graphic that was hit.
class PointerHandler {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  // Wherever the finger is by then; also when a drag takes the press away.
  virtual void OnPointerUp(const Pointer&) {}
  // After `OnPointerUp`, when the finger left the screen over this handler and no drag took the press.
  virtual void OnClick(const Pointer&) {}

 protected:
  ~PointerHandler() = default;
};

// For a component that is dragged. A press that travels far enough goes to the nearest one that takes its direction.
class DragHandler {
 public:
  virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const Pointer&) {}
  // Once a frame, also while the finger rests.
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  // Notches away from the player are positive. False passes them on up the tree.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

// For a component that can hold the keyboard, through `Input::SetFocus`.
class KeyHandler {
 public:
  virtual void OnText(std::string_view text) = 0;
  virtual void OnKey(std::string_view name) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyHandler() = default;
};

}  // namespace pelmora
