/*
 * Moves scene nodes by hand, frame by frame, in two independent ways, and plays the clips of a
 * rig. The guided mover is set going by StartMove, which picks one of three step methods; OnFrame
 * runs that step and then the update callback, and a step that has arrived goes through Finish,
 * which reports and stops. The free flyer keeps a unit heading of its own: Step draws a new target
 * heading when a timer runs out, turns toward it at a limited rate and moves along it.
 */
#include "birds/free_movers.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/rig.h"

namespace pelmora {
namespace {

constexpr float kArrived = 0.02f;
constexpr float kGlideRadius = 0.2f;
constexpr float kMostTurn = 45;
constexpr float kEdge = 10;
constexpr float kReturnSpacing = 0.2f;

// In degrees from -180 to 180, positive counterclockwise: from {1, 0} to {0, 1} is 90. Neither
// vector has to be normalized, as their lengths scale both atan2 arguments alike.
float SignedAngle(Vec2 from, Vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * 180 / std::numbers::pi_v<float>;
}

Vec2 Turned(Vec2 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

void AnimatorFishController::PlayAnim(std::string_view nameAnim, bool isLoop, Action actionDone) {
  if (!body || !body->HasData()) return;
  currentAnim = nameAnim;
  body->ClearTracks();
  body->Play(nameAnim, isLoop, std::move(actionDone));
}

void MovingController::StartMove(Vec2 target, std::vector<Vec2> path, float speedMove, TypeMove type, Action finish,
                                 Action update, Callback<int> wayPoint, Action finishLast) {
  targetPosition = target;
  pathMove = std::move(path);
  moveSpeed = speedMove;
  typeMove = type;
  actionMoveFinish = std::move(finish);
  actionUpdateMove = std::move(update);
  actionWayPointChange = std::move(wayPoint);
  actionMoveFinishLast = std::move(finishLast);
  currentIndexPath = 0;
  isMoving = true;
  Remember();
  angleIdle = 0;
  randomSideAngleIdle = Random::Range(-10, 11) <= 0 ? -1 : 1;
}

void MovingController::StopMove() {
  isMoving = false;
  currentIndexPath = 0;
  actionMoveFinish = {};
  actionUpdateMove = {};
  actionWayPointChange = {};
}

void MovingController::Remember() {
  rememberPosition = GetNode().WorldPosition();
  rememberTime = FrameTime::Elapsed();
}

void MovingController::OnFrame() {
  if (!isMoving) return;
  switch (typeMove) {
    case TypeMove::MoveIdle: MoveInIdle(); break;
    case TypeMove::MovePath: MoveSlowlyPath(); break;
    case TypeMove::MovePoint: MoveSlowlyToTarget(); break;
  }
  if (actionUpdateMove) actionUpdateMove();
}

// Both finish callbacks run; the last survives the stop.
void MovingController::Finish() {
  // Runs from a copy, since the callback may call StopMove and clear the member under itself. A
  // move it starts is ended by the StopMove below; a follow-up belongs in the last callback, which
  // runs after the stop.
  if (Action finish = actionMoveFinish) finish();
  Action last = actionMoveFinishLast;
  StopMove();
  Remember();
  if (last) last();
}

void MovingController::MoveSlowlyToTarget() {
  const Vec2 at = GetNode().WorldPosition();
  if (Distance(at, targetPosition) < kArrived) return Finish();
  // With moveSpeed 3 and a frame of 0.1 s the node covers 30% of what is left, so it slows as it
  // nears. The clamp at 1 keeps a long frame from overshooting.
  GetNode().SetWorldPosition(at + (targetPosition - at) * std::clamp(moveSpeed * FrameTime::Delta(), 0.0f, 1.0f));
  Remember();
}

// Points before the last are crossed at an even pace and the last is eased into. A path of three
// points reports indices 1 and 2 to actionWayPointChange, then finishes; an empty path finishes on
// its first frame.
void MovingController::MoveSlowlyPath() {
  if (currentIndexPath >= pathMove.size()) return Finish();
  const Vec2 at = GetNode().WorldPosition();
  const Vec2 point = pathMove[currentIndexPath];
  if (Distance(at, point) >= kArrived) {
    if (currentIndexPath + 1 == pathMove.size()) {
      GetNode().SetWorldPosition(at + (point - at) * std::clamp(moveSpeed * FrameTime::Delta(), 0.0f, 1.0f));
    } else {
      const float step = moveSpeed * FrameTime::Delta();
      GetNode().SetWorldPosition(Distance(at, point) <= step ? point : at + (point - at).Normalized() * step);
    }
    Remember();
    return;
  }
  if (++currentIndexPath < pathMove.size()) {
    Remember();
    if (actionWayPointChange) actionWayPointChange(static_cast<int>(currentIndexPath));
    return;
  }
  Finish();
}

void MovingController::MoveInIdle() {
  // angleIdle is in degrees, so moveSpeed means degrees per second here: at 90 the node reaches
  // its full posMoveYIdle after one second. rememberPosition must stay untouched meanwhile, or the
  // swing would drift.
  angleIdle += moveSpeed * static_cast<float>(randomSideAngleIdle) * FrameTime::Delta();
  const Vec2 at = GetNode().WorldPosition();
  GetNode().SetWorldPosition(
      {at.x, rememberPosition.y + posMoveYIdle * std::sin(angleIdle * std::numbers::pi_v<float> / 180)});
}

void RandomFlyer::Init() {
  direction = Turned({1, 0}, GetNode().Rotation());
  isMove = false;
}

void RandomFlyer::SetMove(Vec2 targetMove, int glides, Action come) {
  flyingTarget = targetMove;
  numGlide = glides;
  m_numGlide = 0;
  actionCome = std::move(come);
  isMove = true;
}

// Goes by distanceFromTarget as Step last set it. With radiusMinMax {1, 5} a distance of 7 heads
// for the target, 0.5 heads away from it and 3 takes a random heading.
Vec2 RandomFlyer::ChangeDirection(Vec2 currentPosition) {
  Vec2 heading;
  if (returnToBase) {
    randomizedBase = homeTarget + Vec2(0, Random::Range(-randomBaseOffset, randomBaseOffset));
    heading = randomizedBase - currentPosition;
  } else if (distanceFromTarget > radiusMinMax.y) {
    heading = flyingTarget - currentPosition;
  } else if (distanceFromTarget < radiusMinMax.x) {
    heading = currentPosition - flyingTarget;
  } else {
    heading = Turned({1, 0}, Random::Range(-180.0f, 180.0f));
  }
  return heading.Normalized();
}

void RandomFlyer::Step(float dt) {
  if (!isMove) return;
  if (delayStart > 0) {
    delayStart -= dt;
    return;
  }
  distanceFromBase = Distance(position, randomizedBase);
  distanceFromTarget = Distance(position, flyingTarget);
  if (distanceFromTarget < kGlideRadius && ++m_numGlide >= numGlide) {
    isMove = false;
    if (actionCome) actionCome();
    return;
  }
  if (changeAnim < 0) {
    changeAnim = Random::Range(changeAnimEveryFromTo.x, changeAnimEveryFromTo.y);
    timeSinceAnim = 0;
    prevSpeed = speed;
    speed = idleSpeed;
  }
  if (changeTarget < 0) {
    rotateTarget = ChangeDirection(GetNode().WorldPosition());
    changeTarget = returnToBase ? kReturnSpacing : Random::Range(changeTargetEveryFromTo.x, changeTargetEveryFromTo.y);
    timeSinceTarget = 0;
  }
  const float y = GetNode().WorldPosition().y;
  if (y < yMinMax.x + kEdge) rotateTarget.y = 1;
  if (y > yMinMax.y - kEdge) rotateTarget.y = -1;
  // The bank runs against the turn: heading {1, 0} with target {0, 1} gives -90, clamped to -45,
  // while the heading itself turns toward +90 by at most turnSpeed * dt a step.
  zturn = std::clamp(SignedAngle(rotateTarget, direction), -kMostTurn, kMostTurn);
  changeAnim -= dt;
  changeTarget -= dt;
  timeSinceTarget += dt;
  timeSinceAnim += dt;
  if (rotateTarget.Length() > 0) {
    const float toward = std::clamp(SignedAngle(direction, rotateTarget), -turnSpeed * dt, turnSpeed * dt);
    direction = Turned(direction, toward);
  }
  prevz += std::clamp(zturn - prevz, -turnSpeed * dt, turnSpeed * dt);
  prevz = std::clamp(prevz, -kMostTurn, kMostTurn);
  GetNode().SetRotation(prevz);
  Log::Debug("direction {} {}", direction.x, direction.y);
  const float pace = returnToBase && distanceFromBase < idleSpeed
                         ? std::min(idleSpeed, distanceFromBase)
                         : Lerp(prevSpeed, speed, std::clamp(timeSinceAnim / switchSeconds, 0.0f, 1.0f));
  GetNode().SetWorldPosition(GetNode().WorldPosition() + direction * pace * dt);
  if (y < yMinMax.x || y > yMinMax.y) {
    position = {GetNode().WorldPosition().x, std::clamp(y, yMinMax.x, yMinMax.y)};
    GetNode().SetWorldPosition(position);
  }
}

}  // namespace pelmora
