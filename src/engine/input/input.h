#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace pelmora {

class Component;

// Keys go by their names in lower case: "a", "1", "f5", "space", "left".
namespace key {
constexpr std::string_view kBack = "escape";
constexpr std::string_view kBackspace = "backspace";
constexpr std::string_view kReturn = "return";
}  // namespace key

// One finger and a keyboard. Events wait in a queue until `Step` hands them out, so a press and its release never
// share a frame.
class Input {
 public:
  // In window points.
  static void QueuePress(Vec2 point);
  static void QueueMove(Vec2 point);
  static void QueueRelease(Vec2 point);
  static void QueueWheel(Vec2 point, float notches);
  // Ends a press without a click, as when the window loses the focus.
  static void QueueCancel();
  static void QueueKey(std::string_view name);
  static void QueueText(std::string_view text);
  static bool HasQueuedEvents();

  static void Step();
  // Forgets the queued events, the press and the focus, as a run begins.
  static void Reset();

  // In world units.
  static Vec2 PointerPosition();
  static bool IsDown();
  // In this frame.
  static bool WentDown();
  static bool WentUp();
  // Keys and text that went to a focused component are not reported.
  static bool WasKeyPressed(std::string_view name);

  // Gives the keyboard to a component that is a `KeyHandler`, or to none. A press elsewhere takes it away.
  static void SetFocus(Component* component);
  static Component* Focus();
};

}  // namespace pelmora
