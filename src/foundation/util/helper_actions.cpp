/*
 * Builds routines that wait first and act afterwards, once or repeatedly. The single-shot forms
 * differ only in the wait they hand to `RunAfter`.
 */
#include "foundation/util/helper_actions.h"

#include <stdexcept>

namespace pelmora {
namespace {

Routine RunAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

}  // namespace

Routine Helper::StartAction(Action action, float time) { return RunAfter(Seconds(time), std::move(action)); }

Routine Helper::StartAction(Action action, std::function<bool()> condition) {
  return RunAfter(Until(std::move(condition)), std::move(action));
}

Routine Helper::StartActionRealTime(Action action, float time) {
  return RunAfter(RealSeconds(time), std::move(action));
}

std::string Helper::StartAction(const Action&) { throw std::logic_error("StartAction needs a delay or a condition"); }

Routine Helper::StartThread(Action action, std::function<bool()> conditionStop, Action actionStop, float time) {
  co_await RealSeconds(time);
  // Checked after each wait, so a condition that already holds skips `action` and goes to
  // `actionStop`.
  while (!conditionStop()) {
    action();
    co_await RealSeconds(time);
  }
  actionStop();
}

Routine Helper::StartThread(Action action, float timeToStop, Action actionStop) {
  constexpr float kStep = 0.02f;
  constexpr float kEarlyBy = 1;
  co_await Seconds(kStep);
  // The timer adds up steps, not measured time. A `timeToStop` of 1 or less runs only
  // `actionStop`, after one step.
  for (float timer = kStep; timer < timeToStop - kEarlyBy; timer += kStep) {
    action();
    co_await Seconds(kStep);
  }
  actionStop();
}

}  // namespace pelmora
