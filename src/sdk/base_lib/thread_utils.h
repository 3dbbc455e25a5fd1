#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/call_stack.h"
#include "engine/scene/component.h"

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

  // A first-in first-out queue for many producers on any threads and one reader, the runner.
  class Queue {
   public:
    void Push(ActionInfo info);
    std::optional<ActionInfo> TryPop();
    const ActionInfo* Peek();
    bool IsEmpty();

   private:
    std::mutex mutex;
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

  static Queue& ActionQueue();
};

}  // namespace pelmora::sdk
