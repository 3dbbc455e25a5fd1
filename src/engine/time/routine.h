#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"
#include "engine/time/frame_time.h"

namespace pelmora {

struct RunningRoutine;

// What a routine waits for. Every wait ends in a later frame at the earliest.
struct Wait {
  double seconds = 0;
  TimeKind kind = TimeKind::Scaled;
  std::function<bool()> condition;
};

inline Wait Seconds(double seconds) { return {.seconds = seconds}; }
inline Wait RealSeconds(double seconds) { return {.seconds = seconds, .kind = TimeKind::Real}; }
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
inline Wait NextFrame() { return {}; }

// A coroutine stepped by the frame loop: it may `co_await` a wait or another routine. Nothing runs until it is handed
// to `Component::StartRoutine`. Take arguments by value, and never make a capturing lambda a routine: both would
// dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);

    RunningRoutine* running = nullptr;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

// A way to stop a started routine. An empty or stale handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  // A step that is running now still runs to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine;
};

// Runs all routines. Components use their own `StartRoutine`; this is the way for hosts that are plain objects.
class Routines {
 public:
  // The first step runs inside this call. The routine stops for good when its host dies.
  static RoutineHandle Start(Owner host, Routine routine);
  static void StopAllOf(Owner host);

  // Timers: they last as long as the action's owner, whether or not it is active.
  static RoutineHandle After(Wait wait, Action action);
  static RoutineHandle Every(Wait wait, Action action);

  static void Step();
  static void StopAll();
};

}  // namespace pelmora
