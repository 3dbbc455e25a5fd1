#pragma once

#include <vector>

#include "birds/bird_base.h"
#include "birds/extral_play_base.h"
#include "engine/graphics/graphic.h"
#include "engine/tween/tween.h"

namespace pelmora {

// A short rope of points between two anchors, pulled by gravity and held to its length, drawn as a twisted cord.
class RopeBridge : public Graphic {
 public:
  struct RopeSegment {
    Vec2 posNow;
    Vec2 posOld;
  };

  // The template's own start marker, where the rope is first laid out.
  explicit RopeBridge(Ref<Node> startMarker) : StartPoint(startMarker) {}

  void Init(Ref<Node> obj1, Ref<Node> obj2);
  // Draws on the named bird layer, at the given order unless it is -1.
  void ChangeLayer(int indexLayer, std::string_view layer);
  // Stops the rope and fades its line out.
  void DeleteRope();
  void Simulate(float step);
  void ApplyConstraint();

  bool IsInited() const { return isInited; }
  float Width() const { return startWidth; }
  const std::vector<RopeSegment>& Segments() const { return ropeSegments; }
  // The length of the rope at rest.
  float Length() const { return ropeSegLen * static_cast<float>(segmentLength - 1); }

  Ref<Node> StartPoint;
  Ref<Node> EndPoint;
  float ropeSegLen = 0.25f;
  int segmentLength = 35;
  float lineWidth = 0.1f;

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  void OnFrame() override;
  void DrawRope();

  std::vector<RopeSegment> ropeSegments;
  // The line as drawn, in world units.
  std::vector<Vec2> line;
  float startWidth = 0;
  float endWidth = 0;
  float unsimulated = 0;
  bool isInited = false;
};

// A rope that hangs from the finger, for a scene that wants one; nothing in a level places it.
class Rope : public Graphic {
 public:
  struct RopeSegment {
    Vec2 posNow;
    Vec2 posOld;
  };

  void Simulate(float step);
  void ApplyConstraint();
  void Draw(Painter& painter, const Rect& rect) const override;

  float ropeSegLen = 0.25f;
  int segmentLength = 35;
  float lineWidth = 0.1f;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Vec2 Pointer() const;

  std::vector<RopeSegment> ropeSegments;
  float unsimulated = 0;
};

// Ropes that tie an origin bird to one or more others. The group goes into the house together or not at all, and while
// any bird of it is pinned by another obstacle every bird of it is.
class RopeExtral : public ExtralPlayBase {
 public:
  struct ConnectRopeData {
    Ref<BirdBase> birdOrigin;
    Ref<BirdBase> birdConnect;
    Ref<RopeBridge> ropeBridge;
  };

  struct Links {
    std::string ropeBridgeTemplate;
    Link<Node> parentRopes;
  };

  explicit RopeExtral(const Links& ui);

  void Init(const ExtralPlayData& entry, int index) override;
  void ApearExtral() override;
  void CheckExtralHandle(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget) override;
  // A bird sent back from the house changes nothing of the rope: nothing of it moved with that bird.
  void ReturnExtralHandle() override {}
  void ResetExtral() override {}
  void OnUnlockMoveBird(const Ref<BirdBase>& birdUnlock);

  const std::vector<ConnectRopeData>& ConnectsData() const { return connectsData; }
  const std::vector<Ref<BirdBase>>& BirdsConnectLockMoveFirst() const { return birdsConnectLockMoveFirst; }
  const std::vector<Ref<RopeBridge>>& Ropes() const { return ropes; }
  bool IsDraged() const { return isDraged; }

 private:
  bool IsInGroup(const BirdBase& bird) const;
  void SortLocked();
  void Forget();
  void OnDestroy() override;

  const std::string ropeBridgeTemplate;
  const Ref<Node> parentRopes;
  std::vector<ConnectRopeData> connectsData;
  std::vector<Ref<BirdBase>> birdsConnect;
  std::vector<Ref<BirdBase>> birdsConnectLockMoveFirst;
  // Every rope made, which stays after the group has been taken until its line has faded.
  std::vector<Ref<RopeBridge>> ropes;
  bool isListening = false;
  bool isDraged = false;
};

}  // namespace pelmora
