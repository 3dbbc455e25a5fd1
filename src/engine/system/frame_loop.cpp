#include "engine/system/frame_loop.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/system/device.h"
#include "engine/system/frame_pace.h"

namespace pelmora {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// After a stall the game goes on where it was, in place of leaping ahead.
constexpr double kLongestStep = 0.1;
// A window that the player has turned away from spares the battery. Its frames stay shorter than the longest step.
constexpr int kUnfocusedFrameRate = 15;

void Deliver(const WindowEvent& event, Runtime& runtime) {
  using enum WindowEvent::Kind;
  switch (event.kind) {
    case PointerDown: return Input::QueuePress(event.point);
    case PointerMove: return Input::QueueMove(event.point);
    case PointerUp: return Input::QueueRelease(event.point);
    case Wheel: return Input::QueueWheel(event.point, event.wheel);
    case Key: return Input::QueueKey(ToLower(event.text));
    case Text: return Input::QueueText(event.text);
    case FocusGained: return runtime.SetFocus(true);
    case FocusLost: Input::QueueCancel(); return runtime.SetFocus(false);
    case Close: return Runtime::RequestQuit();
    case Resize:
    case Expose: return;
  }
}

}  // namespace

// An untouched screen frees and makes again the same buffers at every frame. Given back to the system, they would come
// again at the next frame a zeroed page at a time, which cost an idle motion more than its drawing; so on a calm screen
// the allocator keeps this much that is free. While the player is at it, it gives back what it can as it does by
// default, at once, so that the peak of an opening holds no more than the opening needs.
void CalmMemory::Follow(int frameRate, int target) {
  constexpr int kCalmKeptBytes = 4 * 1024 * 1024;
  constexpr int kBusyKeptBytes = 128 * 1024;
  const bool isCalm = frameRate < target;
  if (isCalm == std::exchange(wasCalm, isCalm)) return;
  mallopt(M_TRIM_THRESHOLD, isCalm ? kCalmKeptBytes : kBusyKeptBytes);
  if (!isCalm) malloc_trim(kBusyKeptBytes);
}

void RunFrameLoop(Runtime& runtime, Window& window) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { Runtime::RequestQuit(); });

  SteadyClock::time_point last = SteadyClock::now();
  SteadyClock::time_point due = last;
  bool hasFocus = true;
  CalmMemory memory;
  FramePace pace;
  while (!Runtime::IsQuitRequested()) {
    for (const WindowEvent& event : window.PollEvents()) {
      Deliver(event, runtime);
      if (event.kind == WindowEvent::Kind::FocusGained) hasFocus = true;
      if (event.kind == WindowEvent::Kind::FocusLost) hasFocus = false;
    }
    const SteadyClock::time_point now = SteadyClock::now();
    const double seconds = std::min(Duration(now - std::exchange(last, now)).count(), kLongestStep);
    // A finger held still counts as a touch: what it holds may be about to move.
    pace.Step(seconds, Input::HasQueuedEvents() || Input::IsDown());
    runtime.Step(seconds);
    window.Render();

    const int frameRate = hasFocus ? pace.FrameRate(Device::TargetFrameRate()) : kUnfocusedFrameRate;
    memory.Follow(frameRate, Device::TargetFrameRate());
    const auto frame = std::chrono::duration_cast<SteadyClock::duration>(Duration(1.0 / frameRate));
    due = std::max(due + frame, SteadyClock::now() - frame);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace pelmora
