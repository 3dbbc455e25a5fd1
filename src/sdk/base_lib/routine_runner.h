#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/system/run_records.h"
#include "platform/advert_sdk/advert_sdk.h"

namespace pelmora::sdk {

// The application host's notices of this run, for SDK code that has no node of its own.
class HostBridge {
 public:
  static Signal<bool>& PauseChanged() { return ThisRun().pauseChanged; }
  static Signal<bool>& FocusChanged() { return ThisRun().focusChanged; }
  // Handed to the advert network's own notice when the routine runner is made.
  static std::vector<std::function<void(AppState)>>& AppStateChanged() { return ThisRun().appStateChanged; }

 private:
  struct Run {
    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;
    std::vector<std::function<void(AppState)>> appStateChanged;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

// Steps the SDK's routines on a lasting node of its own, and passes on the application's pause and focus.
class RoutineRunner {
 public:
  class Runner final : public Component {
   public:
    void OnCreate() override;
    void OnPause(bool isPaused) override { HostBridge::PauseChanged().Post(isPaused); }
    void OnFocus(bool hasFocus) override { HostBridge::FocusChanged().Post(hasFocus); }
  };

  // Start-up operation.
  static void Initialize();

  // Empty, with a line in the log, before the runner exists or off the main thread; the routine then never runs.
  static RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(const RoutineHandle& handle);
  // For start-up operations that come before the runner: starts the routine now when the runner can, else as soon
  // as the runner exists. Main thread only.
  static void StartWhenReady(std::function<Routine()> makeRoutine);

 private:
  // The runner of this run, once it is made, and the routines that wait for it.
  struct Run {
    Ref<Runner> runner;
    std::vector<std::function<Routine()>> waiting;
  };
  static Run& ThisRun();
};

class RoutineUtils {
 public:
  static RoutineHandle StartRoutine(Routine routine) { return RoutineRunner::StartRoutine(std::move(routine)); }
  static void StopRoutine(const RoutineHandle& handle) { RoutineRunner::StopRoutine(handle); }
  // Waits that much scaled time, then runs the action.
  static Routine DelayAction(std::function<void()> action, double delayTime);
  static RoutineHandle StartDelayAction(std::function<void()> action, double delayTime) {
    return StartRoutine(DelayAction(std::move(action), delayTime));
  }
};

}  // namespace pelmora::sdk
