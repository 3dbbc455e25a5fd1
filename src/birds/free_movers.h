#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class Rig;

// A thin player of a rig's clips.
class AnimatorFishController : public Component {
 public:
  explicit AnimatorFishController(Ref<Rig> body) : body(body) {}

  virtual void PlayAnim(std::string_view nameAnim, bool isLoop, Action actionDone = {});
  // A fish's clips do not change with its speed.
  void BlendTreeMove(float /*speedMove*/) {}

  Ref<Rig> body;
  std::string currentAnim;
};

// Moves its node each frame: toward a point, along a path of points, or bobbing where it is.
class MovingController : public Component {
 public:
  enum class TypeMove { MovePoint, MovePath, MoveIdle };

  void StartMove(Vec2 target, std::vector<Vec2> path, float speedMove, TypeMove type, Action actionMoveFinish = {},
                 Action actionUpdateMove = {}, Callback<int> actionWayPointChange = {},
                 Action actionMoveFinishLast = {});
  void StopMove();
  bool IsMoving() const { return isMoving; }

  float posMoveYIdle = 0.5f;
  float moveSpeed = 1;

 private:
  void OnFrame() override;
  void MoveSlowlyToTarget();
  void MoveSlowlyPath();
  void MoveInIdle();
  void Finish();
  void Remember();

  Vec2 targetPosition;
  std::vector<Vec2> pathMove;
  size_t currentIndexPath = 0;
  Action actionMoveFinish;
  Action actionUpdateMove;
  Callback<int> actionWayPointChange;
  Action actionMoveFinishLast;
  bool isMoving = false;
  Vec2 rememberPosition;
  double rememberTime = 0;
  float angleIdle = 0;
  int randomSideAngleIdle = 1;
  TypeMove typeMove = TypeMove::MovePoint;
};

// A wandering flyer that turns smoothly toward random headings and counts its glides past a target.
class RandomFlyer : public Component {
 public:
  void Init();
  void SetMove(Vec2 targetMove, int numGlide, Action actionCome);
  // A flyer has one clip, whatever its heading.
  static float ChangeAnim(float /*currentAnim*/) { return 0; }
  Vec2 ChangeDirection(Vec2 currentPosition);
  // One step of the physics clock.
  void Step(float dt);

  float idleSpeed = 1;
  float turnSpeed = 120;
  float switchSeconds = 1;
  Vec2 moveSpeedMinMax{1, 2};
  Vec2 changeAnimEveryFromTo{1, 3};
  Vec2 changeTargetEveryFromTo{1, 3};
  Vec2 homeTarget;
  Vec2 flyingTarget;
  Vec2 radiusMinMax{1, 5};
  Vec2 yMinMax{-100, 100};
  bool returnToBase = false;
  float randomBaseOffset = 5;
  float delayStart = 0;
  bool isMove = false;
  int numGlide = 0;
  int m_numGlide = 0;

 private:
  void OnFrame() override { Step(FrameTime::Delta()); }

  Action actionCome;
  float changeTarget = 0;
  float changeAnim = 0;
  float timeSinceTarget = 0;
  float timeSinceAnim = 0;
  float prevSpeed = 0;
  float speed = 0;
  float zturn = 0;
  float prevz = 0;
  Vec2 rotateTarget;
  Vec2 position;
  Vec2 direction{1, 0};
  Vec2 randomizedBase;
  float distanceFromBase = 0;
  float distanceFromTarget = 0;
};

}  // namespace pelmora
