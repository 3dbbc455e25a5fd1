#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace pelmora {

// Something that the player or the desktop did to the window.
struct WindowEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Key,
    Text,
    FocusGained,
    FocusLost,
    Resize,
    Expose,
    Close
  };

  Kind kind = Kind::Expose;
  // Where the pointer is, in pixels from the window's upper left corner.
  Vec2 point{};
  // Notches, positive away from the player.
  float wheel = 0;
  // What was typed, or the name of the key pressed: "Escape", "Return", "Backspace", "Left", "A", "F1".
  std::string text{};
};

}  // namespace pelmora
