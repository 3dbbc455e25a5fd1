/*
 * Runs coroutines as stacks: awaiting a routine pushes it, and when it ends, the one below goes
 * on. `Start` runs a routine to its first wait, and `Step` resumes those whose wait is over. A
 * wait does not end in the frame it began in, so `FrameTime::BeginFrame` has to come between
 * steps. Stopping only sets a flag, and `Step` later drops what has stopped.
 */
#include "engine/time/routine.h"

#include <vector>

namespace pelmora {

// A started routine, the routines it is awaiting, and the wait of the innermost.
struct RunningRoutine {
  RunningRoutine(Owner host, Routine routine) : host(host) { stack.push_back(std::move(routine)); }

  bool IsRunning() const { return !isStopped && host.IsAlive(); }

  bool IsDue() const {
    if (FrameTime::Frame() == waitFrame) return false;
    // A condition takes the place of the deadline, so `seconds` is then ignored.
    if (wait.condition) return wait.condition();
    return FrameTime::Elapsed(wait.kind) + FrameTime::kTolerance >= deadline;
  }

  void Await(Wait next) {
    wait = std::move(next);
    waitFrame = FrameTime::Frame();
    deadline = FrameTime::Elapsed(wait.kind) + wait.seconds;
    isWaiting = true;
  }

  // `resume` returns at a wait, at an awaited routine or at the end. Only a wait leaves the loop,
  // so an inner routine starts, and its caller continues, within the same frame. A failure is
  // thrown from here and not into the awaiting routine, so it ends the whole stack.
  void RunToNextWait() {
    isWaiting = false;
    while (!isWaiting && IsRunning()) {
      const auto coroutine = stack.back().coroutine;
      coroutine.promise().running = this;
      coroutine.resume();
      if (!coroutine.done()) continue;
      if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
      stack.pop_back();
      if (stack.empty()) isStopped = true;
    }
  }

  Owner host;
  std::vector<Routine> stack;
  Wait wait;
  uint64_t waitFrame = 0;
  double deadline = 0;
  bool isWaiting = false;
  bool isStopped = false;
  // Grows with every wait, so that equal waits end in the order in which they began.
  uint64_t turn = 0;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;
uint64_t lastTurn = 0;

void Advance(RunningRoutine& routine, bool isFirstStep) {
  // `IsDue` is inside the `try` because it calls the wait's condition, which can throw too.
  try {
    if (!isFirstStep && !routine.IsDue()) return;
    routine.RunToNextWait();
    routine.turn = ++lastTurn;
  } catch (const std::exception& failure) {
    routine.isStopped = true;
    ReportContained("a routine", failure);
  }
}

Routine RunAfter(Wait wait, Action action, bool repeats) {
  do {
    // The wait is passed as a copy, which leaves it whole for the next round.
    co_await wait;
    action();
  } while (repeats && action);
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  running->Await(std::move(wait));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  running->stack.push_back(std::move(inner));
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) running->isStopped = true;
}

RoutineHandle Routines::Start(Owner host, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(host, std::move(routine));
  // Listed before its first step, so that `StopAllOf` called from within that step finds it.
  routines.push_back(running);
  Advance(*running, true);
  return RoutineHandle(running);
}

void Routines::StopAllOf(Owner host) {
  for (const auto& routine : routines) {
    if (routine->host == host) routine->isStopped = true;
  }
}

// The wait lives as long as the action's owner, so that its condition is never asked about what went with it.
RoutineHandle Routines::After(Wait wait, Action action) {
  // Read before the call below, which moves the action away.
  const Owner owner = action.GetOwner();
  return Start(owner, RunAfter(std::move(wait), std::move(action), false));
}

RoutineHandle Routines::Every(Wait wait, Action action) {
  const Owner owner = action.GetOwner();
  return Start(owner, RunAfter(std::move(wait), std::move(action), true));
}

void Routines::Step() {
  // A copy, because a step may start routines and so change the list. Those begun meanwhile wait
  // for the next `Step`.
  auto waiting = routines;
  std::ranges::sort(waiting, {}, &RunningRoutine::turn);
  for (const auto& routine : waiting) {
    if (routine->IsRunning()) Advance(*routine, false);
  }
  std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

// The list is emptied before the routines are destroyed, so that destructors running then find it
// already empty.
void Routines::StopAll() { std::exchange(routines, {}); }

}  // namespace pelmora
