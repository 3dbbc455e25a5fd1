#pragma once

#include "engine/system/runtime.h"
#include "engine/system/window.h"

namespace pelmora {

// What the allocator keeps of the memory that a frame frees: more while the window draws below its target rate, as on a
// screen left alone, so that each frame does not fault in again the buffers that the one before gave back. Whatever
// steps the game as the window does follows it too, since its cost is the window's.
class CalmMemory {
 public:
  CalmMemory() = default;
  // The allocator gives back what it can again, for whatever runs next.
  ~CalmMemory() { Follow(1, 1); }
  CalmMemory(const CalmMemory&) = delete;
  CalmMemory& operator=(const CalmMemory&) = delete;

  // After each frame, at the rate that the window draws and the one it aims for.
  void Follow(int frameRate, int target);

 private:
  bool wasCalm = false;
};

// Plays in a window at the target frame rate, until the window is closed or the process is asked to end.
void RunFrameLoop(Runtime& runtime, Window& window);

}  // namespace pelmora
