#pragma once

#include <functional>
#include <string>

#include "engine/time/routine.h"

namespace pelmora {

// Small timed routines, for a host to run: `StartRoutine(Helper::StartAction({this, &Box::Close}, 0.5f))`. None of
// them runs its action inside the call that starts it.
namespace Helper {

Routine StartAction(Action action, float time);
Routine StartAction(Action action, std::function<bool()> condition);
Routine StartActionRealTime(Action action, float time);
// An action with nothing to wait for is a mistake: this always throws.
[[noreturn]] std::string StartAction(const Action& action);

// Repeats `action` every `time` real seconds until `conditionStop` holds. Despite the name, on the main thread.
Routine StartThread(Action action, std::function<bool()> conditionStop, Action actionStop, float time);
// Repeats `action` in counted steps of 0.02 s, and stops one second short of `timeToStop`.
Routine StartThread(Action action, float timeToStop, Action actionStop = {});

}  // namespace Helper

}  // namespace pelmora
