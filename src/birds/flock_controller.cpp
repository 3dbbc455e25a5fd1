/*
 * Sends birds flying about the garden, at random intervals or all at once. While the game is in
 * play and the obstacles are ready, `OnFrame` runs a timer that ends in `PlayFlock`, which picks
 * the idle birds and gives some of them a flying state. `ActiveFanFlock` skips the timer and stirs
 * nearly every bird that can move, bringing some out of cover. Both paths end by restarting the
 * timer with a fresh interval.
 */
#include "birds/bird_base.h"
#include "birds/extral_play_controller.h"
#include "birds/fsm_bird.h"
#include "birds/level.h"
#include "birds/map.h"
#include "board/game_play_controller.h"
#include "engine/core/random.h"
#include "engine/time/frame_time.h"
#include "foundation/util/helper_lists.h"

namespace pelmora {
namespace {

constexpr int kCoinFaces = 100;
constexpr int kToFreePerch = 50;
constexpr float kGustShareOfHidden = 0.2f;

using StateFSM = FSMBird::StateFSM;

// A whole number from 1 to 100.
int Percent() { return Random::Range(1, kCoinFaces + 1); }

}  // namespace

void FlockController::Init() { NextInterval(); }

void FlockController::NextInterval() { timeCallFlock = Random::Range(minTimeCallFlock, maxTimeCallFlock); }

void FlockController::OnFrame() {
  // A lock or a pause in play holds the timer where it is; the wait goes on from there afterwards.
  if (isLockFlock) return;
  const Ref<GamePlayController> play = GamePlayController::Instance();
  if (!play || !play->IsPlaying() || !Level::Instance()->extralPlayController->IsAllExtralReady()) return;
  UpdateFlocking();
}

void FlockController::UpdateFlocking() {
  timerCallFlock += FrameTime::Delta();
  if (timerCallFlock < timeCallFlock) return;
  PlayFlock();
  timerCallFlock = 0;
  NextInterval();
}

void FlockController::PlayFlock() {
  std::vector<Ref<BirdBase>> idle;
  for (const auto& [kind, birds] : Level::Instance()->birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) {
      // Only birds at rest are taken, since a change of state would break off whatever else a bird
      // is doing.
      if (!bird || !bird->isBirdInGadern || bird->isDie || bird->IsLockMove() || bird->IsHasExtral() ||
          bird->isBirdHasCover || bird->isRoping || bird->fsm->state != StateFSM::Idle)
        continue;
      idle.push_back(bird);
    }
  }
  FlockRandomType(Helper::DisruptiveList(idle));
}

// Rolls anew at each call, so the answer says nothing of the roll in `FlockRandomType`. A share of
// 30 passes on 1 to 30; a share of 0 never passes.
bool FlockController::HasBirdFlyAround() const { return static_cast<float>(Percent()) <= percentFlyAround; }

void FlockController::FlockRandomType(std::vector<Ref<BirdBase>> birds) {
  if (birds.empty()) return;
  if (static_cast<float>(Percent()) <= percentFlyAround) {
    birds.front()->fsm->ChangeState(StateFSM::FlyAroundCheckPoint);
    birds.erase(birds.begin());
    // The only bird may just have left, and a leader can't be drawn from an empty list.
    if (birds.empty()) return;
  }
  const Ref<BirdBase> leader = birds[Random::Index(birds.size())];
  const int wanted = Random::Range(minNumBirdFlock, maxNumBirdFlock);
  std::vector<Ref<BirdBase>> group{leader};
  for (const Ref<BirdBase>& bird : birds) {
    if (bird == leader) continue;
    if (Distance(bird->Position(), leader->Position()) < distanceBetweenFlock) {
      group.push_back(bird);
      // The leader counts toward the number: with 3 wanted, two near birds join it.
      if (std::ssize(group) >= wanted) break;
    }
  }
  for (const Ref<BirdBase>& bird : group) {
    // Each bird rolls for itself, so one group may split between the two kinds of flight.
    bird->fsm->ChangeState(Percent() <= kToFreePerch ? StateFSM::FlyToCheckPoint : StateFSM::FlyToCheckPointNoEmpty);
  }
}

void FlockController::ActiveFanFlock() {
  Level& level = *Level::Instance();
  std::vector<Ref<BirdBase>> free;
  for (const auto& [kind, birds] : level.birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) {
      if (bird && bird->isBirdInGadern && !bird->isDie && !bird->IsLockMove() && !bird->isRoping) free.push_back(bird);
    }
  }
  // A fifth of the hidden birds, rounded down but at least one: 12 give 2, and 3 give 0.6, raised
  // to 1. The count below is held at 0 for when none were hidden.
  int released = std::max(1, static_cast<int>(kGustShareOfHidden * static_cast<float>(level.totalBirdInCover)));
  level.totalBirdInCover = std::max(0, level.totalBirdInCover - released);
  for (const Ref<BirdBase>& bird : free) {
    if (bird->isBirdInCover) {
      // The first hidden birds found use up the share and fly out; the others stay in cover and
      // only circle their perch.
      if (released > 0) {
        bird->fsm->ChangeState(StateFSM::FlyToCheckPoint);
        bird->isBirdInCover = false;
        --released;
      } else {
        bird->fsm->ChangeState(StateFSM::FlyAroundCurrentCheckPoint);
      }
    } else if (bird->isBirdHasCover) {
      bird->fsm->ChangeState(StateFSM::FlyAroundCurrentCheckPoint);
    } else {
      bird->fsm->ChangeState(StateFSM::FlyToCheckPoint);
    }
  }
  // Restarts the wait, so that a timed flock doesn't follow right on this one.
  timerCallFlock = 0;
  NextInterval();
}

}  // namespace pelmora
