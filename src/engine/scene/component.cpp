/*
 * Turns the state of a node and the component's own switch into hook calls. `Node` and `World`
 * call `FollowNode` after a change; it creates the component if need be, stops its routines when
 * it should not run, and calls `OnEnable` or `OnDisable` when `isRunning` has to flip.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace pelmora {

void Component::SetActive(bool isActive) const { node->SetActive(isActive); }

void Component::SetEnabled(bool value) {
  isEnabled = value;
  if (node) FollowNode();
}

void Component::EnsureCreated() {
  // The flag is set before the hook, so an `OnCreate` that leads back here does not run twice.
  if (!std::exchange(isCreated, true)) Run(&Component::OnCreate);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (isEnabled && node->IsActiveInTree()) return Routines::Start(this, std::move(routine));
  Log::Debug("The inactive {} cannot start a routine", TypeName(typeid(*this)));
  return {};
}

void Component::StopRoutines() const { Routines::StopAllOf(this); }

// Any hook may switch the node again, so the state is read afresh after each.
void Component::FollowNode() {
  if (node->IsActiveInTree()) EnsureCreated();
  const bool shouldRun = isEnabled && node->IsActiveInTree();
  if (!shouldRun) StopRoutines();
  if (shouldRun == isRunning) return;
  isRunning = shouldRun;
  // Queued at each enabling until `isStarted` is set; `RunFirstFrames` skips the duplicates.
  if (isRunning && !isStarted) World::AwaitFirstFrame(*this);
  Run(isRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Run(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& failure) {
    ReportContained(TypeName(typeid(*this)), failure);
  }
}

}  // namespace pelmora
