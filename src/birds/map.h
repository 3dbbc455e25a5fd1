#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pelmora {

class BirdBase;
class FlockController;
class Map;

// A branch, wire or fence that carries perches, and gives a little when a bird lands on it.
class StandingBase : public Component {
 public:
  virtual void Init() {}
  virtual void Shake();

 private:
  TweenHandle animShake;
};

// A place where one bird stands, with the markers of its flights: birds fly in at `posStart`'s height, aim at
// `posMiddle` and drop onto `posTrans`.
class CheckPointTran : public Component {
 public:
  struct Links {
    Link<Node> posStart;
    Link<Node> posMiddle;
    Link<Node> posTrans;
    Ref<StandingBase> branch;
    int indexLayer = 0;
  };

  explicit CheckPointTran(const Links& ui)
      : posStart(ui.posStart),
        posMiddle(ui.posMiddle),
        posTrans(ui.posTrans),
        branch(ui.branch),
        indexLayer(ui.indexLayer) {}

  void Init(int value) { id = value; }
  bool IsEmpty() const { return !birdOn; }
  // Against the garden of the level being played.
  bool IsOutScreen() const;

  Vec2 StartPoint() const { return posStart->WorldPosition(); }
  Vec2 MiddlePoint() const { return posMiddle->WorldPosition(); }
  Vec2 StandPoint() const { return posTrans->WorldPosition(); }

  const Ref<Node> posStart;
  const Ref<Node> posMiddle;
  const Ref<Node> posTrans;
  const Ref<StandingBase> branch;
  int indexLayer;
  int id = 0;
  Ref<BirdBase> birdOn;
  // The perches whose birds hide a bird on this one. They are not in the map's list.
  std::vector<Ref<CheckPointTran>> checkPointsCover;
};

// The garden of a bird-pair level: its perches, the rectangle where birds may live, and the paths they fly.
class Map : public Component {
 public:
  static constexpr int SPACE_LAYER_CHECK_POINT = 100;

  Map(std::vector<Ref<CheckPointTran>> checkPoints, Ref<FlockController> flockController)
      : checkPoints(std::move(checkPoints)), flockController(flockController) {}

  void Init(bool isRandomCheckPoint);
  // Takes the garden's corners from the level and numbers the perches in list order.
  void InitState(Vec2 topLeft, Vec2 topRight, Vec2 botLeft, Vec2 botRight);
  bool IsCheckPointInLimit(Vec2 point) const;

  // After shuffling the list: a free perch in the garden, or else (isEmpty false) a held one whose bird may be chased.
  Ref<CheckPointTran> GetCheckPoint(bool isEmpty);
  // After shuffling: a free perch in the garden, else the first of the list.
  Ref<CheckPointTran> GetCheckPointEmpty2();
  // The first free perch in the garden, in the list's order, else the first inside the garden, else the list's first.
  static Ref<CheckPointTran> GetCheckPointEmpty3(const std::vector<Ref<CheckPointTran>>& list, const Map& map);

  std::array<Vec2, 4> GetPathGoToCheckPoint(Vec2 origin, Vec2 targer) const;
  std::vector<Vec2> GetPathGoAround(Vec2 lastPost) const;
  std::vector<Vec2> GetPathGoAround(Vec2 lastPost, int numPos) const;

  // Lays out the perches' drawing orders by height, the highest at the back.
  void SetLayerCheckPoint();
  void RemoveCheckPointOutScreen();
  const std::vector<Ref<CheckPointTran>>& CheckPointsModel() const { return checkPoints; }
  // By the number that the level file uses; none when there is no such perch.
  Ref<CheckPointTran> FindById(int id) const;

  int maxNumCheckPoint = 150;
  std::vector<Ref<CheckPointTran>> checkPoints;
  Ref<FlockController> flockController;
  Vec2 posTopLeft, posTopRight, posBotLeft, posBotRight;
  bool isInitStateDone = false;
};

// The flock of a garden: every few seconds, while the level plays, it sends a few idle birds that stand close together
// to other perches, or one of them on a loop of its own. A gust of wind stirs every free bird and frees hidden ones.
class FlockController : public Component {
 public:
  virtual void Init();
  void UpdateFlocking();
  void PlayFlock();
  void FlockRandomType(std::vector<Ref<BirdBase>> birdIdleInGadern);
  bool HasBirdFlyAround() const;
  // Nothing in the game blows it.
  void ActiveFanFlock();

  float minTimeCallFlock = 5;
  float maxTimeCallFlock = 10;
  float timerCallFlock = 0;
  float timeCallFlock = 0;
  int minNumBirdFlock = 1;
  int maxNumBirdFlock = 5;
  float distanceBetweenFlock = 3;
  float percentFlyAround = 30;
  // Nothing clears it during a level.
  bool isLockFlock = false;

 private:
  void OnFrame() override;
  void NextInterval();
};

}  // namespace pelmora
