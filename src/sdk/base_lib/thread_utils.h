#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/call_stack.h"
#include "engine/scene/component.h"
#include "engine/system/run_records.h"

namespace pelmora::sdk {

// Carries the SDK's work from any thread to the main thread, where a runner takes a bounded number of actions a frame.
class ThreadUtils {
 public:
  // One piece of queued work, with the calls that queued it, for the line written if it fails.
  struct ActionInfo {
    ActionInfo(std::function<void()> action, bool isImmediate)
        : action(std::move(action)), isImmediate(isImmediate), stackTrace(CallStack::Capture()) {}

    std::function<void()> action;
    bool isImmediate = false;
    CallStack stackTrace;
  };

  // The main thread's first-in first-out queue of this run, which the runner reads. Other threads reach it through
  // the engine's way back to the main thread.
  class Queue {
   public:
    void Push(ActionInfo info);
    std::optional<ActionInfo> TryPop();
    const ActionInfo* Peek();
    bool IsEmpty() const { return items.empty(); }

   private:
    std::deque<ActionInfo> items;
  };

  // On the lasting node "Thread Runner".
  class ThreadRunner final : public Component {
   public:
    void OnCreate() override;

   private:
    Routine ThreadCatchupCheck();
    void Take();

    int threadCatchupSingleFrameCommand = 0;
    int thisFrameCommandCount = 0;
  };

  // Start-up operations: the first records the calling thread as the main one, the second makes the runner.
  static void MainThreadRegister();
  static void RunnerInitializer();

  // False, on every thread, until the runner exists.
  static bool IsOnMainThread();
  // On the main thread once the runner exists, runs the action now; elsewhere, or before that, queues it.
  static void RunOnMainThread(std::function<void()> action, bool isImmediate = false);

  // Main thread only.
  static Queue& ActionQueue();

 private:
  // The runner of this run, once it is made, and what waits for it.
  struct Run {
    Ref<ThreadRunner> runner;
    Queue queue;
  };
  static Run& ThisRun();
  static bool IsMainThreadId();
};

}  // namespace pelmora::sdk
