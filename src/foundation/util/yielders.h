#pragma once

#include "engine/time/routine.h"

namespace pelmora {

// Waits for routines, by their long-standing names. A wait is a small value here, so none needs caching.
struct Yielders {
  static Wait Get(float seconds) { return Seconds(seconds); }
};

}  // namespace pelmora
