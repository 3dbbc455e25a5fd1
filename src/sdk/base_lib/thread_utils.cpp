#include "sdk/base_lib/thread_utils.h"

#include <atomic>
#include <exception>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"
#include "sdk/base_lib/base_lib_config.h"

namespace pelmora::sdk {
namespace {

// The thread that runs the game, the same for every run; other threads read it to learn they are not that one.
std::atomic<std::thread::id> mainThread;

}  // namespace

void ThreadUtils::Queue::Push(ActionInfo info) { items.push_back(std::move(info)); }

std::optional<ThreadUtils::ActionInfo> ThreadUtils::Queue::TryPop() {
  if (items.empty()) return std::nullopt;
  ActionInfo info = std::move(items.front());
  items.pop_front();
  return info;
}

const ThreadUtils::ActionInfo* ThreadUtils::Queue::Peek() { return items.empty() ? nullptr : &items.front(); }

ThreadUtils::Run& ThreadUtils::ThisRun() { return RunRecords::Of<Run>(); }

ThreadUtils::Queue& ThreadUtils::ActionQueue() { return ThisRun().queue; }

bool ThreadUtils::IsMainThreadId() { return std::this_thread::get_id() == mainThread.load(); }

void ThreadUtils::MainThreadRegister() { mainThread = std::this_thread::get_id(); }

void ThreadUtils::RunnerInitializer() {
  Log::Debug("Thread Runner Initializer");
  Node& node = Node::MakeRoot("Thread Runner");
  node.KeepAcrossScenes();
  ThisRun().runner = node.Add<ThreadRunner>();
}

// The record is read only once the thread is known to be the main one.
bool ThreadUtils::IsOnMainThread() { return IsMainThreadId() && ThisRun().runner; }

void ThreadUtils::RunOnMainThread(std::function<void()> action, bool isImmediate) {
  if (!IsMainThreadId()) {
    return MainThread::Post(
        [info = ActionInfo(std::move(action), isImmediate)]() mutable { ActionQueue().Push(std::move(info)); });
  }
  if (ThisRun().runner) {
    if (action) action();
    return;
  }
  Log::Debug("Thread Runner is not initialized| Add to Queue but run later");
  ActionQueue().Push(ActionInfo(std::move(action), isImmediate));
}

// Without base settings the runner has no limit to copy; it then takes every action at once, as with no limit.
void ThreadUtils::ThreadRunner::OnCreate() {
  const BaseLibConfig* settings = BaseLibConfig::Instance();
  threadCatchupSingleFrameCommand = settings ? settings->threadCatchUpSingleFrameCommand : INT32_MAX;
  if (!settings) Log::Error("Thread Runner has no base settings| Runs every queued action at once");
  mainThread = std::this_thread::get_id();
  StartRoutine(ThreadCatchupCheck());
}

// The limit is compared with "greater than", so a frame takes one action more than it says.
Routine ThreadUtils::ThreadRunner::ThreadCatchupCheck() {
  for (;;) {
    thisFrameCommandCount = 0;
    while (const ActionInfo* next = ActionQueue().Peek()) {
      Log::Debug("Thread Catchup Check (Not empty)");
      if (thisFrameCommandCount > threadCatchupSingleFrameCommand) {
        if (!next->isImmediate) {
          Log::Debug("Thread Catchup Check (Too many command) - Stop");
          co_await NextFrame();
          thisFrameCommandCount = 0;
        }
        Log::Debug("Thread Catchup Check (Too many command) - Still Run");
      }
      Take();
    }
    co_await NextFrame();
  }
}

// An action that throws is logged with the calls that queued it, and the queue goes on.
void ThreadUtils::ThreadRunner::Take() {
  std::optional<ActionInfo> info = ActionQueue().TryPop();
  if (!info) return Log::Error("Thread Catchup Check (TryDequeue failed)");
  ++thisFrameCommandCount;
  if (!info->action) return;
  try {
    info->action();
  } catch (const std::exception& failure) {
    Log::Error("Thread Catchup Check (Action failed): {}\n{}", failure.what(), info->stackTrace.ToString());
  }
}

}  // namespace pelmora::sdk
