#pragma once

#include "engine/time/routine.h"

namespace pelmora {

// Waits for routines, by their long-standing names. A wait is a small value here, so none needs caching.
struct Yielders {
  static Wait Get(float seconds) { return Seconds(seconds); }
  // Routines resume once a frame, and overlaps are stepped once a frame: both of these end in the next one.
  static Wait EndOfFrame() { return NextFrame(); }
  static Wait FixedUpdate() { return NextFrame(); }
};

}  // namespace pelmora
