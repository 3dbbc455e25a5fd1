#pragma once

#include "engine/system/runtime.h"
#include "engine/system/window.h"

namespace pelmora {

// Plays in a window at the target frame rate, until the window is closed or the process is asked to end.
void RunFrameLoop(Runtime& runtime, Window& window);

}  // namespace pelmora
