/*
 * Runs the SDK's routines on a root node that outlives scene changes. `Initialize` makes that
 * node; before then `StartWhenReady` queues its requests, while `StartRoutine` logs an error and
 * starts nothing. The runner and the queue belong to the current run.
 */
#include "sdk/base_lib/routine_runner.h"

#include "engine/scene/node.h"
#include "engine/system/run_records.h"
#include "sdk/base_lib/log_utils.h"
#include "sdk/base_lib/thread_utils.h"

namespace pelmora::sdk {

// The handlers of the app-state notice that are present now go to the advert network's own notice.
void RoutineRunner::Runner::OnCreate() {
  for (const std::function<void(AppState)>& handler : HostBridge::AppStateChanged()) {
    AdvertSdk::Get().appStateChanged.Listen({this, handler});
  }
}

void RoutineRunner::Initialize() {
  Node& node = Node::MakeRoot("Routine Runner");
  node.KeepAcrossScenes();
  ThisRun().runner = node.Add<Runner>();
  // The runner is already set, since `StartRoutine` needs it. The queue is emptied before the
  // loop, so a call to `StartWhenReady` from inside cannot alter the list being walked.
  for (const std::function<Routine()>& makeRoutine : std::exchange(ThisRun().waiting, {})) {
    StartRoutine(makeRoutine());
  }
}

RoutineRunner::Run& RoutineRunner::ThisRun() { return RunRecords::Of<Run>(); }

void RoutineRunner::StartWhenReady(std::function<Routine()> makeRoutine) {
  if (ThisRun().runner && ThreadUtils::IsOnMainThread()) return static_cast<void>(StartRoutine(makeRoutine()));
  // Stores the function and not a routine, so the routine is created only when it can start.
  ThisRun().waiting.push_back(std::move(makeRoutine));
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine) {
  const Ref<Runner>& runner = ThisRun().runner;
  if (!runner) LogUtils::LogError("RoutineRunner is not initialized");
  if (ThreadUtils::IsOnMainThread()) return runner ? runner->StartRoutine(std::move(routine)) : RoutineHandle();
  LogUtils::Log("RoutineRunner is not on main thread");
  return {};
}

void RoutineRunner::StopRoutine(const RoutineHandle& handle) {
  if (!handle.IsRunning()) return LogUtils::LogError("Routine handle is empty");
  handle.Stop();
}

// Both parameters are taken by value, so the coroutine keeps its own copies through the wait.
Routine RoutineUtils::DelayAction(std::function<void()> action, double delayTime) {
  co_await Seconds(delayTime);
  if (action) action();
}

}  // namespace pelmora::sdk
