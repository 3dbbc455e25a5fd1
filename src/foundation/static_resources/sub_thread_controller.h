#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/scene/component.h"
#include "engine/system/run_records.h"

namespace pelmora {

// The game's bridge between threads: any thread hands it code to run on the main one.
class SubThreadController : public Component {
 public:
  // Before the first scene. A second call does nothing.
  static void Init();

  // Safe on any thread, also before `Init`. What queued code queues runs in the same frame; code that throws leaves
  // the rest for the next.
  static void RunOnMainThread(std::function<void()> action);
  // The thread is joined when the result is dropped.
  [[nodiscard]] static std::jthread RunOnSubThread(std::function<void()> action);
  // Ends once the action has, however it ends.
  static Routine RunOnSubThreadAndWait(std::function<void()> action);

 private:
  void OnFrame() override;
  static std::function<void()> TakeNext();

  struct Run {
    Ref<SubThreadController> singleton;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
  // For the whole process, not a run: any thread may queue at any time, also between two runs.
  static inline std::mutex queueMutex;
  static inline std::deque<std::function<void()>> catchupQueue;
};

}  // namespace pelmora
