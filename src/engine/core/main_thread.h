#pragma once

#include <functional>

#include "engine/core/callback.h"

namespace pelmora {

// The way back from other threads to the one that owns the game's objects.
class MainThread {
 public:
  // Safe on any thread. Code that touches an object goes in an `Action`, so that it is dropped with its owner.
  static void Post(std::function<void()> code);
  // Runs what has been posted, in order; the frame loop calls it. What that code posts waits for the next call.
  static void Drain();
};

// Threads for slow work, such as files and the network. A job touches no game object.
class Workers {
 public:
  // Safe on any thread. `then` runs on the main thread afterwards, even if the job threw.
  static void Run(std::function<void()> job, Action then = {});
  // For a job that waits on the outside world: it gets a thread at once, in synchronous mode too, and must give up
  // soon after `IsStopping` turns true.
  static void RunAlone(std::function<void()> job);
  static bool IsStopping();

  // Makes a run repeatable: jobs then run in order inside `MainThread::Drain`.
  static void SetSynchronous(bool synchronous);
  static bool IsSynchronous();
  // Finishes every job and joins the threads.
  static void Stop();

 private:
  friend class MainThread;

  static void RunHeldJobs();
};

}  // namespace pelmora
