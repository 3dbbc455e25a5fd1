/*
 * Moves work between threads through lists under one mutex. `Workers::Run` queues a job for the
 * pool, or holds it in synchronous mode; when the job ends, its `then` is posted and waits for
 * `Drain`. Lists are swapped out under the lock and run after it is released, so the code they
 * hold may post or queue more without deadlock. `Stop` finishes jobs but does not run what they
 * posted.
 */
#include "engine/core/main_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <vector>

namespace pelmora {
namespace {

constexpr size_t kPoolSize = 3;

using Job = std::function<void()>;

struct Queues {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> posted;
  std::deque<Job> waiting;  // For the pool.
  std::deque<Job> held;     // For the main thread, in synchronous mode.
  std::vector<std::future<void>> pool;
  std::vector<std::future<void>> loners;
  bool isSynchronous = false;
  // Atomic, since `IsStopping` reads it without the mutex.
  std::atomic<bool> isStopping = false;
};

// Never destroyed, and stopped at exit, so that no job outlives the statics it uses.
Queues& TheQueues() {
  static Queues* const queues = [] {
    std::atexit(Workers::Stop);
    return new Queues;
  }();
  return *queues;
}

template <class List>
List Take(List& list) {
  const std::scoped_lock lock(TheQueues().mutex);
  return std::exchange(list, {});
}

Job WaitForJob() {
  Queues& queues = TheQueues();
  std::unique_lock lock(queues.mutex);
  queues.wake.wait(lock, [&] { return queues.isStopping || !queues.waiting.empty(); });
  // Stopping ends a worker only once the list is empty, so queued jobs still run; the empty `Job`
  // then ends the loop in `Work`.
  if (queues.waiting.empty()) return {};
  Job job = std::move(queues.waiting.front());
  queues.waiting.pop_front();
  return job;
}

void Work() {
  while (const Job job = WaitForJob()) job();
}

}  // namespace

void MainThread::Post(std::function<void()> code) {
  const std::scoped_lock lock(TheQueues().mutex);
  TheQueues().posted.push_back(std::move(code));
}

void MainThread::Drain() {
  // Held jobs go first, so that the `then` each one posts runs in this same call.
  Workers::RunHeldJobs();
  for (const Job& code : Take(TheQueues().posted)) Contain("code posted to the main thread", code);
}

void Workers::Run(std::function<void()> job, Action then) {
  Job whole = [job = std::move(job), then = std::move(then)]() mutable {
    Contain("a worker's job", job);
    MainThread::Post(std::move(then));
  };
  Queues& queues = TheQueues();
  const std::scoped_lock lock(queues.mutex);
  if (queues.isSynchronous) {
    queues.held.push_back(std::move(whole));
    return;
  }
  queues.waiting.push_back(std::move(whole));
  // Each call adds one thread until there are three, even if an earlier one is idle.
  if (queues.pool.size() < kPoolSize) queues.pool.push_back(std::async(std::launch::async, Work));
  queues.wake.notify_one();
}

void Workers::RunAlone(std::function<void()> job) {
  Queues& queues = TheQueues();
  const std::scoped_lock lock(queues.mutex);
  // Finished threads are dropped here; otherwise their futures would pile up until `Stop`.
  std::erase_if(queues.loners, [](const std::future<void>& loner) {
    return loner.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  queues.loners.push_back(std::async(std::launch::async, [job = std::move(job)]() mutable {
    Contain("a worker's job", std::exchange(job, {}));  // What the job holds is freed as soon as it ends.
  }));
}

bool Workers::IsStopping() { return TheQueues().isStopping; }

void Workers::SetSynchronous(bool synchronous) {
  const std::scoped_lock lock(TheQueues().mutex);
  TheQueues().isSynchronous = synchronous;
}

bool Workers::IsSynchronous() {
  const std::scoped_lock lock(TheQueues().mutex);
  return TheQueues().isSynchronous;
}

void Workers::Stop() {
  Queues& queues = TheQueues();
  std::unique_lock lock(queues.mutex);
  queues.isStopping = true;
  queues.wake.notify_all();
  // A job may start another, so go on until a round leaves none. Dropping a future joins its thread.
  while (!queues.pool.empty() || !queues.loners.empty() || !queues.held.empty()) {
    // Workers need the mutex to take their last jobs, so joining them while holding it would
    // deadlock.
    lock.unlock();
    RunHeldJobs();
    Take(queues.pool).clear();
    Take(queues.loners).clear();
    lock.lock();
  }
  // Lets a later `Run` start a new pool whose threads wait for jobs again.
  queues.isStopping = false;
}

void Workers::RunHeldJobs() {
  for (const Job& job : Take(TheQueues().held)) job();
}

}  // namespace pelmora
