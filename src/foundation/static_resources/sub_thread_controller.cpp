/*
 * Passes work between threads. Any thread appends to one queue under a lock, and the component
 * empties it on the main thread each frame; other calls start a thread for the work.
 */
#include "foundation/static_resources/sub_thread_controller.h"

#include <atomic>

#include "engine/scene/node.h"

namespace pelmora {

void SubThreadController::Init() {
  if (ThisRun().singleton) return;
  Node& node = Node::MakeRoot("SubThreadController");
  node.KeepAcrossScenes();
  ThisRun().singleton = node.Add<SubThreadController>();
}

void SubThreadController::RunOnMainThread(std::function<void()> action) {
  if (!action) return;
  const std::scoped_lock lock(queueMutex);
  catchupQueue.push_back(std::move(action));
}

std::function<void()> SubThreadController::TakeNext() {
  const std::scoped_lock lock(queueMutex);
  if (catchupQueue.empty()) return {};
  // Taken out under the lock but run after its release, because queued code may queue more and
  // `std::mutex` cannot be locked twice by one thread.
  std::function<void()> action = std::move(catchupQueue.front());
  catchupQueue.pop_front();
  return action;
}

void SubThreadController::OnFrame() {
  while (const std::function<void()> action = TakeNext()) action();
}

std::jthread SubThreadController::RunOnSubThread(std::function<void()> action) {
  return std::jthread([action = std::move(action)] { Contain("a sub-thread", action); });
}

Routine SubThreadController::RunOnSubThreadAndWait(std::function<void()> action) {
  std::atomic<bool> isDone = false;
  // The inner `Contain` lets `isDone` be set even when the action throws. `thread` is declared
  // after `isDone`, so it joins before the flag goes.
  const std::jthread thread = RunOnSubThread([&] {
    Contain("a sub-thread", action);
    isDone = true;
  });
  co_await Until([&isDone] { return isDone.load(); });
}

}  // namespace pelmora
