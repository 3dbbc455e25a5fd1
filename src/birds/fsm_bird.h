#pragma once

#include <array>
#include <memory>

#include "engine/data/enum_names.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace pelmora {

class BirdBase;
class CheckPointTran;
class FSMBird;
class StandingBase;

PELMORA_ENUM(BirdStateFSM, Idle, FlyToCheckPoint, Catching, FlyToCheckPointNoEmpty, FlyAroundCheckPoint,
             FlyCurrentCheckPoint, FlyAroundCurrentCheckPoint);

// One state of a bird between its big moves. Each acts when it starts and in the arrival of the flight it starts.
class StateBase {
 public:
  virtual ~StateBase() = default;
  void Init(FSMBird& value) { brain = &value; }
  virtual void StartState() = 0;
  // For a state that acts each frame, or tidies up as it ends.
  virtual void UpdateState() {}
  virtual void EndState() {}

 protected:
  BirdBase& Bird() const;
  FSMBird* brain = nullptr;
};

// Settles a bird on its perch between flights.
class IdleState : public StateBase {
 public:
  void StartState() override;
  void UpdateState() override;

  int minTimeIdle = 3;
  int maxTimeIdle = 5;
  int percentWantMoveIdle = 40;
  int randomTimeMoveIdle = 0;
  float timer = 0;
  bool isMoveIdle = false;
};

// Holds a bird where the finger caught it.
class CatchingState : public StateBase {
 public:
  void StartState() override;
};

// What the flying states share: the target perch and the flight to it.
class FlyStateBase : public StateBase {
 public:
  int percentFlyPath = 50;
  Ref<CheckPointTran> checkPoint;
  float maxSpeed = 0;

 protected:
  // False, after falling back to Idle, when there is no perch.
  bool Aim(Ref<CheckPointTran> target);
  // The flight to `checkPoint`; one that did not reserve it at departure takes it, and chases its bird, on arrival.
  void FlyThere(bool takesOnArrival);
  // 0 points: as many as the map likes.
  void FlyLoop(int points, bool takesOnArrival);
  void Arrive(bool takesOnArrival);
};

// To a free perch, reserved at departure.
class FlyCheckPointState : public FlyStateBase {
 public:
  void StartState() override;
};

// To a held perch, whose bird it chases away.
class FlyCheckPointNoEmptyState : public FlyStateBase {
 public:
  void StartState() override;
};

// A wandering loop, then a held perch.
class FlyAroundCheckPointState : public FlyStateBase {
 public:
  void StartState() override;
};

// The finger let go: the bird settles back.
class FlyCurrentCheckPoint : public FlyStateBase {
 public:
  void StartState() override;
};

// A short loop back home.
class FlyAroundCurrentCheckPointState : public FlyStateBase {
 public:
  void StartState() override;
};

// The state machine of a bird in the garden.
class FSMBird : public Component {
 public:
  using StateFSM = BirdStateFSM;

  FSMBird();

  void Init(BirdBase& value);
  // Ignored while locked. A state may change the machine again as it starts; the last change wins.
  void ChangeState(StateFSM newState);
  void ClearFSM();
  void ResetState();
  StateBase* CurrentState() const { return currentState; }
  StateBase& StateAt(StateFSM which) const { return *states.at(static_cast<size_t>(which)); }

  StateFSM state = StateFSM::Idle;
  Ref<BirdBase> birdBase;
  bool lockFSM = false;

 private:
  void OnFrame() override;

  std::array<std::unique_ptr<StateBase>, 7> states;
  StateBase* currentState = nullptr;
};

}  // namespace pelmora
