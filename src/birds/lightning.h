#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/graphic.h"

namespace pelmora {

class BirdBase;

// A beam drawn as a line of points. The straight beam of this family is not used by the bolts.
class BaseLazerBehaviour : public Graphic {
 public:
  const std::vector<Vec2>& Line() const { return line; }
  float CacheRange() const { return _cacheRange; }
  float CurrentTip() const { return _currentTip; }

  // How far the beam reaches: up to the top of the view, and no further than its tip.
  float Range() const;
  float MaxRange() const;

  float offsetRange = 1;
  float speed = 0.5f;

 protected:
  virtual void UpdateObjectTexture(float range) = 0;
  virtual void InteractHitObject(const Ref<Node>& /*hitObject*/, Vec2 /*point*/) {}
  void OnFirstFrame() override;

  std::vector<Vec2> line;
  float _cacheRange = 0;
  float _currentTip = 0;
  Vec2 offsetVector;
  // The world point near the view's upper right corner, taken before the first frame.
  Vec2 _max;
};

// A beam aimed at a bird, drawn as a lightning bolt by midpoint displacement and made anew every frame it shows.
class AutoTargetLazerBehaviour : public BaseLazerBehaviour {
 public:
  AutoTargetLazerBehaviour();

  // The bolt shows while the game time lies strictly between the two times.
  void Shoot(Vec2 startPos, Ref<Node> endPos, Vec2 offsetTarget, Vec2 offsetSS, double timeToShoot,
             double timeToDisappear, Ref<BirdBase> hitTransform);
  void Trigger(Vec2 start, Vec2 end);

  int Generations = 6;
  float ChaosFactor = 0.15f;
  float Duration = 0.05f;

 protected:
  void OnFrame() override;
  void UpdateObjectTexture(float /*range*/) override {}

 private:
  void GenerateLightningBolt(Vec2 start, Vec2 end, int generation, float offsetAmount);
  Vec2 RandomVector(Vec2 start, Vec2 end, float offsetAmount);
  void UpdateLineRenderer();

  bool isShooting = false;
  bool isActiveShoot = false;
  Vec2 startTransform;
  Ref<Node> endTransform;
  Vec2 offsetShip;
  Vec2 offsetEnd;
  double shootingTime = 0;
  double disappearTime = 0;
  Ref<BirdBase> birdHit;
  float timer = 0;
  std::vector<std::pair<Vec2, Vec2>> segments;
  size_t startIndex = 0;
  std::mt19937_64 randomGenerator;
  AudioSource audioSource;
};

// The bolt of the lightning boosters.
class AutoFlickLightning : public AutoTargetLazerBehaviour {
 public:
  explicit AutoFlickLightning(Color color) : color(color) {}

  void Resize(float size) { lineSize = size; }
  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  void OnFrame() override;

  Color color;
  float lineSize = 0.75f;
};

}  // namespace pelmora
