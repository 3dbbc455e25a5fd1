/*
 * Decides what a garden bird does between the player's moves: rest, be held, or fly to a perch.
 * FSMBird owns one object per state and runs one at a time; ChangeState ends the old one and
 * starts the new. A flying state aims at a perch, launches the flight and does its remaining work
 * in Arrive, which puts the bird back to Idle. Perches and birds are tied together through
 * Level::SetCheckPoint, either at departure or on landing. Init must come before the first
 * ChangeState, because the states reach their bird through the machine.
 */
#include "birds/fsm_bird.h"

#include "birds/bird_base.h"
#include "birds/level.h"
#include "birds/map.h"
#include "board/game_play_controller.h"
#include "engine/core/random.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {
namespace {

constexpr float kSettledDistance = 0.05f;
constexpr int kWanderChance = 6;
// In world units, which are smaller than the garden units this was set in.
constexpr float kShortestPathFlight = 3 * 2.2f;
constexpr int kLoopPointsHome = 3;

Map& TheMap() { return *Level::Instance()->map; }

Ease RandomGardenEase() {
  static constexpr std::array kEases{Ease::OutQuad, Ease::OutQuart, Ease::OutExpo, Ease::InOutExpo, Ease::OutSine};
  return kEases[Random::Index(kEases.size())];
}

}  // namespace

BirdBase& StateBase::Bird() const { return *brain->birdBase; }

void IdleState::StartState() {
  timer = 0;
  randomTimeMoveIdle = Random::Range(minTimeIdle, maxTimeIdle);
}

void IdleState::UpdateState() {
  timer += FrameTime::Delta();
  if (timer < static_cast<float>(randomTimeMoveIdle)) return;
  randomTimeMoveIdle = Random::Range(minTimeIdle, maxTimeIdle);
  isMoveIdle = Random::Range(1, 101) <= percentWantMoveIdle;
  timer = 0;
}

void CatchingState::StartState() { Bird().GetNode().KillTweens(); }

bool FlyStateBase::Aim(Ref<CheckPointTran> target) {
  checkPoint = target;
  if (checkPoint) return true;
  brain->ChangeState(FSMBird::StateFSM::Idle);
  return false;
}

void FlyStateBase::Arrive(bool takesOnArrival) {
  BirdBase& bird = Bird();
  brain->ChangeState(FSMBird::StateFSM::Idle);
  if (!checkPoint) return;
  if (takesOnArrival) {
    // Read before the holder is sent off, because its flight to a free perch clears birdOn here.
    // If its machine is locked or no perch is free it stays put, and this bird takes the perch all
    // the same.
    const Ref<BirdBase> holder = checkPoint->birdOn;
    if (holder && holder != &bird) holder->fsm->ChangeState(FSMBird::StateFSM::FlyToCheckPoint);
    Level::Instance()->SetCheckPoint(*checkPoint, bird);
  }
  bird.ChangeLayer(checkPoint->indexLayer, bird_layer::kBird);
}

void FlyStateBase::FlyThere(bool takesOnArrival) {
  BirdBase& bird = Bird();
  bird.ChangeLayer(checkPoint->indexLayer, bird_layer::kBirdFly);
  const Vec2 middle = checkPoint->MiddlePoint();
  const Action arrive{&bird, [this, takesOnArrival] { Arrive(takesOnArrival); }};
  // A flight of 5 units goes straight; one of 8, past the 6.6 threshold, takes the map's path in
  // about percentFlyPath of 100 cases. Paths run at an even pace, straight flights on a random
  // ease.
  if (Distance(bird.Position(), middle) >= kShortestPathFlight && Random::Range(1, 101) <= percentFlyPath) {
    maxSpeed = bird.speedMovePathInGadern;
    const auto path = TheMap().GetPathGoToCheckPoint(bird.Position(), middle);
    bird.FlyComePath({path.begin(), path.end()}, checkPoint->StandPoint(), arrive, checkPoint->branch, maxSpeed,
                     Ease::Linear);
  } else {
    maxSpeed = bird.speedMoveInGadern;
    bird.FlyCome(middle, checkPoint->StandPoint(), arrive, checkPoint->branch, maxSpeed, RandomGardenEase());
  }
}

void FlyStateBase::FlyLoop(int points, bool takesOnArrival) {
  BirdBase& bird = Bird();
  bird.ChangeLayer(checkPoint->indexLayer, bird_layer::kBirdFly);
  maxSpeed = bird.speedMovePathInGadern;
  const Vec2 middle = checkPoint->MiddlePoint();
  const std::vector<Vec2> path =
      points > 0 ? TheMap().GetPathGoAround(middle, points) : TheMap().GetPathGoAround(middle);
  bird.FlyComePath(path, checkPoint->StandPoint(), {&bird, [this, takesOnArrival] { Arrive(takesOnArrival); }},
                   checkPoint->branch, maxSpeed, Ease::Linear);
}

void FlyCheckPointState::StartState() {
  if (!Aim(TheMap().GetCheckPoint(true))) return;
  // Reserved now, so that no other bird picks it as free on the way.
  Level::Instance()->SetCheckPoint(*checkPoint, Bird());
  FlyThere(false);
}

void FlyCheckPointNoEmptyState::StartState() {
  if (Aim(TheMap().GetCheckPoint(false))) FlyThere(true);
}

void FlyAroundCheckPointState::StartState() {
  if (Aim(TheMap().GetCheckPoint(false))) FlyLoop(0, true);
}

void FlyAroundCurrentCheckPointState::StartState() {
  const Ref<CheckPointTran> own = Bird().checkPointIn;
  if (Aim(own ? own : TheMap().GetCheckPoint(false))) FlyLoop(kLoopPointsHome, true);
}

void FlyCurrentCheckPoint::StartState() {
  BirdBase& bird = Bird();
  checkPoint = bird.checkPointIn;
  // While CurrentLevel() is 1, or for a bird with an extral, the bird goes straight to Idle.
  // Otherwise one that is off its stand point flies a loop to a perch, and one already there has a
  // small chance to leave for a free one.
  if (UseProfile::CurrentLevel() > 1 && !bird.IsHasExtral()) {
    if (checkPoint && Distance(bird.Position(), checkPoint->StandPoint()) >= kSettledDistance) {
      return brain->ChangeState(FSMBird::StateFSM::FlyAroundCheckPoint);
    }
    if (Random::Range(0, 100) < kWanderChance) return brain->ChangeState(FSMBird::StateFSM::FlyToCheckPoint);
  }
  bird.PlayAnimIdle();
  brain->ChangeState(FSMBird::StateFSM::Idle);
}

// StateAt indexes this array by the enum's value, so the order here has to match BirdStateFSM; a
// new state goes at the same place in both and raises the array's size.
FSMBird::FSMBird()
    : states{std::make_unique<IdleState>(),
             std::make_unique<FlyCheckPointState>(),
             std::make_unique<CatchingState>(),
             std::make_unique<FlyCheckPointNoEmptyState>(),
             std::make_unique<FlyAroundCheckPointState>(),
             std::make_unique<FlyCurrentCheckPoint>(),
             std::make_unique<FlyAroundCurrentCheckPointState>()} {}

void FSMBird::Init(BirdBase& value) {
  birdBase = value;
  for (const auto& each : states) each->Init(*this);
}

void FSMBird::ChangeState(StateFSM newState) {
  if (lockFSM) return;
  if (currentState) currentState->EndState();
  // The new state is in place before it starts, since StartState may call ChangeState itself, as
  // FlyCurrentCheckPoint does to reach Idle. Nothing may be written after StartState, or it would
  // overwrite that later change.
  state = newState;
  currentState = &StateAt(newState);
  currentState->StartState();
}

void FSMBird::ClearFSM() {
  for (const auto& each : states) each->EndState();
}

void FSMBird::ResetState() {
  ClearFSM();
  state = StateFSM::Idle;
}

void FSMBird::OnFrame() {
  if (!birdBase || birdBase->isDie || lockFSM || !currentState) return;
  currentState->UpdateState();
}

}  // namespace pelmora
