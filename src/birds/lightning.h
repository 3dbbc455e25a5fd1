#pragma once

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/sensor.h"

namespace pelmora {

class BirdBase;
class Template;

// A beam drawn as a line of points. Its own step is the straight beam: along the node's up direction, up to the first
// sensor that a ray meets. The bolts replace that step with their own.
class BaseLazerBehaviour : public Graphic {
 public:
  const std::vector<Vec2>& Line() const { return line; }
  float CacheRange() const { return _cacheRange; }
  float CurrentTip() const { return _currentTip; }
  bool IsTickDamage() const { return isTickDamage; }

  // How far the beam reaches: up to the top of the view, and no further than its tip.
  float Range() const;
  float MaxRange() const;

  // Taken only by a beam that was not made piercing.
  void SetPiercing(bool value);
  void SetSkinSprites(Sprite sprite);
  void SetSkinMaterialsLazer(Color material) { lineColor = material; }
  void SetAttackSpeedModifierLevel(float value) { attackSpeedModifier = value; }
  // A beam of this family does no damage of its own.
  void DealDamage(const Ref<Node>& /*target*/) {}
  // A skin changes nothing in the straight beam.
  virtual void SetEffectSkinBullet(int /*skinIndex*/) {}
  // A bird that the beam's own box touches: the hit effect on it, once, unless the beam pierces.
  virtual void HitCheck(Node& colTrans);

  float offsetRange = 1;
  // Carried for the straight beams of the family, whose own figures nothing here reads.
  float PixelPerUnit = 100;
  float damage = 0;
  bool isFake = false;
  float tickRate = 0.5f;
  float offsetSize = 0;
  float attackSpeedModifier = 0;
  bool isInMiniShip = false;
  // The beam's own box, whose touches the hit test hears.
  Ref<Sensor> _collider;
  // The up direction of the last straight step.
  Vec2 TestUp;
  // The tags of the sensors that the ray and the hit test accept.
  std::set<std::string> layermask;
  float speed = 0.5f;
  bool isPiercing = false;
  // Placed where the straight beam stops.
  Ref<Node> head;
  const Template* hitParticle = nullptr;

 protected:
  explicit BaseLazerBehaviour(Color lineColor = kWhite) : lineColor(lineColor) {}

  virtual void UpdateObjectTexture(float range) = 0;
  // The straight beam has no box of its length to fit.
  virtual void UpdateObjectBoxCollider(float /*range*/) {}
  virtual void InteractHitObject(const Ref<Node>& /*hitObject*/, Vec2 /*point*/) {}
  void OnCreate() override { piercingSetup = isPiercing; }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

  std::vector<Vec2> line;
  Color lineColor;
  float _cacheRange = 0;
  float _currentTip = 0;
  Vec2 offsetVector;
  // The world point near the view's upper right corner, taken before the first frame.
  Vec2 _max;
  double _timeSinceLastShoot = 0;
  bool isTickDamage = false;

 private:
  bool piercingSetup = false;
};

// A beam aimed at a bird, drawn as a lightning bolt by midpoint displacement and made anew every frame it shows.
class AutoTargetLazerBehaviour : public BaseLazerBehaviour {
 public:
  enum class LightningBoltAnimationMode { None = 0, Random = 1, Loop = 2, PingPong = 3 };
  // What a beam aims at, and where.
  struct TargetHit {
    Ref<Node> target;
    Vec2 position;
  };

  explicit AutoTargetLazerBehaviour(Color lineColor = kWhite);

  // The bolt shows while the game time lies strictly between the two times.
  void Shoot(Vec2 startPos, Ref<Node> endPos, Vec2 offsetTarget, Vec2 offsetSS, double timeToShoot,
             double timeToDisappear, Ref<BirdBase> hitTransform);
  void Trigger(Vec2 start, Vec2 end);
  // This beam aims at its own node, at the origin.
  virtual TargetHit CastTargetHit(float /*maxRange*/) { return {GetNode(), {}}; }
  // Fits the line to its texture's grid of cells, and gives it its widths.
  virtual void UpdateFromMaterialChange();

  float StartWidth() const { return startWidth; }
  float EndWidth() const { return endWidth; }
  Vec2 TextureScale() const { return size; }
  const std::vector<Vec2>& TextureOffsets() const { return offsets; }

  int Generations = 6;
  float ChaosFactor = 0.15f;
  float Duration = 0.05f;
  int Rows = 1;
  int Columns = 1;
  // The line always shows the grid's first cell, whatever the mode.
  LightningBoltAnimationMode AnimationMode = LightningBoltAnimationMode::PingPong;
  std::string lighningClip = "lightning";
  // Carried, without effect on the bolt.
  Vec2 fakeEndPos{0, 5};
  bool isFakeShoot = false;
  bool ManualMode = false;
  int animationOffsetIndex = 0;
  int animationPingPongDirection = 1;

 protected:
  void OnFrame() override;
  // The line always shows the grid's first cell, so its length changes no texture.
  void UpdateObjectTexture(float /*range*/) override {}

  // A number from 0 up to 1 from the bolt's own source, which leaves the game's untouched.
  double NextRandom() { return std::uniform_real_distribution<double>(0, 1)(randomGenerator); }

  Ref<Node> endTransform;
  float startWidth = 1;
  float endWidth = 1;

 private:
  void GenerateLightningBolt(Vec2 start, Vec2 end, int generation, float offsetAmount);
  Vec2 RandomVector(Vec2 start, Vec2 end, float offsetAmount);
  void UpdateLineRenderer();

  bool isShooting = false;
  bool isActiveShoot = false;
  Vec2 startTransform;
  Vec2 offsetShip;
  Vec2 offsetEnd;
  double shootingTime = 0;
  double disappearTime = 0;
  Ref<BirdBase> birdHit;
  float timer = 0;
  std::vector<std::pair<Vec2, Vec2>> segments;
  size_t startIndex = 0;
  std::mt19937_64 randomGenerator;
  AudioSource lighningAudioSource;
  Vec2 size{1, 1};
  std::vector<Vec2> offsets;
};

// The bolt of the lightning boosters.
class AutoFlickLightning : public AutoTargetLazerBehaviour {
 public:
  static constexpr float kShownAlpha = 1.2f;
  static constexpr float kMostSway = 5;

  explicit AutoFlickLightning(Color color) : AutoTargetLazerBehaviour(color) {}

  void Resize(float size);
  // The line takes the skin's colour.
  void SetEffectSkinBullet(int skinIndex) override;
  // The bolt aims at its end object, where that stands.
  TargetHit CastTargetHit(float /*maxRange*/) override;
  void UpdateFromMaterialChange() override;
  // A bolt's hit is its shot's, not a touch of its box.
  void HitCheck(Node& /*colTrans*/) override {}
  void Draw(Painter& painter, const Rect& rect) const override;

  // The colours of the skins.
  std::vector<Color> lazerMaterials;
  // Carried, without effect on the drawing.
  std::string shotsound;
  float alphaValue = 1;
  float xPosValue = 1;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void InteractHitObject(const Ref<Node>& hitObject, Vec2 point) override;

 private:
  static constexpr float kStartSize = 0.75f;
  float lineSize = kStartSize;
};

}  // namespace pelmora
