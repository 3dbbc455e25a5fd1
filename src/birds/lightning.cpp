/*
 * Steps and draws beams, from a straight ray that lengthens frame by frame to a jagged bolt
 * between two points. The straight step casts a ray and rebuilds the shared line from it, while
 * the late step tests what the beam's box touches. For a bolt, Shoot stores the ends and times,
 * and the frame step compares them with the game time, lands the hit once and has Trigger build
 * new random segments. UpdateLineRenderer turns the newest of these into line, which Draw paints
 * as quads.
 */
#include "birds/lightning.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "birds/bird_base.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/painter.h"
#include "engine/time/frame_time.h"
#include "foundation/audio/music_manager.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/simple_pool.h"

namespace pelmora {
namespace {

constexpr int kMostGenerations = 8;
constexpr float kShortest = 1e-5f;
constexpr float kSoundVolume = 0.3f;
constexpr float kHalf = 0.5f;
constexpr float kTopMargin = 10;
// World units of half the line for one unit of its width.
constexpr float kHalfWidthPerSize = 0.125f;
// The widths of a line that has no size of its own, at its start and its end.
constexpr float kStartWidth = 1.5f;
constexpr float kEndWidth = 1;
constexpr float kRightAngle = 90;

double Now() { return FrameTime::Elapsed(); }

// The cosine of the angle between the world's up and the node's own up, which its rotation is.
float UpCosine(const Node& node) { return std::cos(node.WorldRotation() * std::numbers::pi_v<float> / 180); }

Vec2 UpOf(const Node& node) { return Direction(node.WorldRotation() + kRightAngle); }

// A pooled copy of the effect at the point, which follows the object it is put on.
void SpawnOn(const Template& effect, Node& target, Vec2 point) { SimplePool::Spawn(effect, point).SetParent(&target); }

}  // namespace

// piercingSetup is what isPiercing was at OnCreate, so a beam created piercing cannot be turned
// back by a later false.
void BaseLazerBehaviour::SetPiercing(bool value) {
  if (!piercingSetup) isPiercing = value;
}

void BaseLazerBehaviour::SetSkinSprites(Sprite sprite) {
  if (Image* picture = head ? head->Get<Image>() : nullptr) picture->SetSprite(std::move(sprite));
}

void BaseLazerBehaviour::OnFirstFrame() {
  offsetVector = {0, offsetRange};
  const Rect view = Camera::View();
  _max = view.min + (view.max - view.min) * GameUtils::VIEW_PORT_RIGHT_TOP;
  _currentTip = 0;
}

// The straight beam grows by its speed each frame, and stops at what it meets unless it pierces.
void BaseLazerBehaviour::OnFrame() {
  const Node& node = GetNode();
  const Vec2 origin = node.WorldPosition();
  const Vec2 up = UpOf(node);
  TestUp = up;
  const float distance = Range();
  const std::optional<Sensor::RayHit> hit = Sensor::RayCast(origin, up, distance, layermask);
  Ref<Node> hitObject;
  Vec2 point;
  if (!hit || isPiercing) {
    _cacheRange = distance + offsetVector.y;
    line = {origin, origin + up * _cacheRange};
    if (head) head->SetActive(false);
  } else {
    hitObject = hit->sensor->GetNode();
    point = hit->point;
    line = {origin, point + offsetVector};
    _cacheRange = Distance(origin, point) + offsetVector.y;
    if (head) head->SetActive(true).SetWorldPosition(point + offsetVector);
  }
  InteractHitObject(hitObject, point);
  UpdateObjectTexture(_cacheRange);
  UpdateObjectBoxCollider(_cacheRange);
  isTickDamage = false;
  // The next ray may go this far. With speed 0.5 and an offset of 1, a free beam casts 0, then
  // 1.5, then 3, until the view's limit in Range caps it. After a hit it goes on from just past
  // the hit point.
  _currentTip = _cacheRange + speed;
}

// Every frame that the beam's box touches something counts as a touch.
void BaseLazerBehaviour::OnLateFrame() {
  if (!_collider || !_collider->IsRunning()) return;
  for (const Ref<Sensor>& touched : std::vector(_collider->Overlapping())) {
    if (touched) HitCheck(touched->GetNode());
  }
}

void BaseLazerBehaviour::HitCheck(Node& colTrans) {
  const Sensor* sensor = colTrans.Get<Sensor>();
  if (!sensor || !layermask.contains(sensor->Tag()) || !isTickDamage) return;
  if (!colTrans.Get<BirdBase>()) return;
  if (head && hitParticle) {
    const Vec2 at = head->IsActiveInTree() ? head->WorldPosition() : colTrans.WorldPosition();
    SpawnOn(*hitParticle, colTrans, at);
  }
  // Clearing the flag ends the hits of a beam that does not pierce after its first bird. Touches
  // that are no birds returned earlier and leave it set.
  if (!isPiercing) isTickDamage = false;
}

// The height left below the limit, divided by the cosine, is the length along the tilted beam: 4
// units of height at 60 degrees give 4 / 0.5 = 8.
float BaseLazerBehaviour::MaxRange() const {
  const float cosine = UpCosine(GetNode());
  return (_max.y - GetNode().WorldPosition().y) / cosine;
}

float BaseLazerBehaviour::Range() const {
  const float cosine = UpCosine(GetNode());
  return std::min((_max.y + kTopMargin - GetNode().WorldPosition().y) / cosine, _currentTip);
}

AutoTargetLazerBehaviour::AutoTargetLazerBehaviour(Color lineColor)
    : BaseLazerBehaviour(lineColor),
      randomGenerator(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

// Both times are moments on the game clock, not delays. A new call replaces the shot before it,
// even one still showing.
void AutoTargetLazerBehaviour::Shoot(Vec2 startPos, Ref<Node> endPos, Vec2 offsetTarget, Vec2 offsetSS,
                                     double timeToShoot, double timeToDisappear, Ref<BirdBase> hitTransform) {
  startTransform = startPos;
  endTransform = endPos;
  offsetEnd = offsetTarget;
  offsetShip = offsetSS;
  shootingTime = timeToShoot;
  disappearTime = timeToDisappear;
  birdHit = hitTransform;
  isShooting = true;
  UpdateFromMaterialChange();
  isActiveShoot = true;
  if (MusicManager::SoundVolume() > 0) MusicManager::PlayOneShot(lighningClip, lighningAudioSource, kSoundVolume);
}

void AutoTargetLazerBehaviour::UpdateFromMaterialChange() {
  size = {1.0f / static_cast<float>(Columns), 1.0f / static_cast<float>(Rows)};
  startWidth = kStartWidth;
  endWidth = kEndWidth;
  // Cell (column, row) at column + row × columns.
  offsets.clear();
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      offsets.emplace_back(static_cast<float>(column) / static_cast<float>(Columns),
                           static_cast<float>(row) / static_cast<float>(Rows));
    }
  }
}

void AutoTargetLazerBehaviour::OnFrame() {
  if (!isActiveShoot) return;
  const double now = Now();
  // The hit has no upper time limit, so it lands once even when a long frame jumps past
  // disappearTime. With times 2 and 2.3, a step from 1.9 to 2.5 still hits but draws no bolt.
  if (isShooting && now > shootingTime) {
    if (!endTransform) return;
    const Vec2 hit = birdHit ? birdHit->HitPoint().WorldPosition() : endTransform->WorldPosition();
    _cacheRange = Distance(startTransform, hit) + offsetVector.y;
    if (head) head->SetActive(true).SetWorldPosition(hit + offsetVector);
    InteractHitObject(birdHit ? Ref<Node>(birdHit->GetNode()) : endTransform, hit);
    UpdateObjectTexture(_cacheRange);
    UpdateObjectBoxCollider(_cacheRange);
    isTickDamage = true;
    isShooting = false;
    _currentTip = _cacheRange + speed;
  } else {
    isTickDamage = false;
  }
  if (shootingTime < now && now < disappearTime) {
    // Without its target the bolt keeps the last line it had, until disappearTime has come and the
    // other branch collapses it.
    if (!endTransform) return;
    Trigger(startTransform + offsetShip, endTransform->WorldPosition() + offsetEnd);
  } else {
    Trigger({}, {});
  }
}

void AutoTargetLazerBehaviour::Trigger(Vec2 start, Vec2 end) {
  timer = Duration + std::min(timer, 0.0f);
  startIndex = 0;
  GenerateLightningBolt(start, end, Generations, 0);
  UpdateLineRenderer();
}

// Each pass splits the newest segments at shifted midpoints and appends the halves in order,
// behind the older ones. With 6 generations the list holds 1 + 2 + 4 + ... + 64 = 127 segments,
// and startIndex ends at 63, where the final 64 begin.
void AutoTargetLazerBehaviour::GenerateLightningBolt(Vec2 start, Vec2 end, int generation, float offsetAmount) {
  if (generation < 0 || generation > kMostGenerations) return;
  segments.emplace_back(start, end);
  if (generation == 0) return;
  if (offsetAmount <= 0) offsetAmount = Distance(start, end) * ChaosFactor;
  for (int pass = 0; pass < generation; ++pass) {
    const size_t first = startIndex;
    startIndex = segments.size();
    for (size_t i = first; i < startIndex; ++i) {
      // Copied out, since emplace_back below may move the list's storage and leave a reference
      // dangling.
      const auto [s, e] = segments[i];
      const Vec2 middle = (s + e) * kHalf + RandomVector(s, e, offsetAmount);
      segments.emplace_back(s, middle);
      segments.emplace_back(middle, e);
    }
    // The halves are about half as long, so their shift shrinks too: a bolt 8 long with
    // ChaosFactor 0.15 starts at 1.2, then 0.6, then 0.3.
    offsetAmount *= kHalf;
  }
}

// Shifts at right angles to the segment, by up to offsetAmount either way. From (0, 0) to (0, 8)
// with 1.2 and a random 0.75, d is 0.6 and the result (-0.6, 0). A segment too short for a
// direction gets no shift.
Vec2 AutoTargetLazerBehaviour::RandomVector(Vec2 start, Vec2 end, float offsetAmount) {
  const Vec2 difference = end - start;
  const Vec2 direction = difference.Length() > kShortest ? difference / difference.Length() : Vec2();
  const float d = static_cast<float>(2 * NextRandom() - 1) * offsetAmount;
  return {-direction.y * d, direction.x * d};
}

void AutoTargetLazerBehaviour::UpdateLineRenderer() {
  line.clear();
  if (startIndex < segments.size()) {
    line.push_back(segments[startIndex].first);
    for (size_t i = startIndex; i < segments.size(); ++i) line.push_back(segments[i].second);
  }
  segments.clear();
}

void AutoFlickLightning::Resize(float size) {
  lineSize = size;
  UpdateFromMaterialChange();
}

void AutoFlickLightning::SetEffectSkinBullet(int skinIndex) {
  // An index outside lazerMaterials makes at throw std::out_of_range, negative ones included,
  // since the cast makes them huge.
  lineColor = lazerMaterials.at(static_cast<size_t>(skinIndex));
  UpdateFromMaterialChange();
}

AutoTargetLazerBehaviour::TargetHit AutoFlickLightning::CastTargetHit(float /*maxRange*/) {
  return {endTransform, endTransform ? endTransform->WorldPosition() : Vec2()};
}

void AutoFlickLightning::UpdateFromMaterialChange() {
  AutoTargetLazerBehaviour::UpdateFromMaterialChange();
  // Has to follow the base call, which sets its own widths. Shoot runs this method too, so
  // lineSize is what keeps the chosen width from shot to shot.
  startWidth = lineSize;
  endWidth = lineSize;
}

void AutoFlickLightning::OnEnable() {
  _timeSinceLastShoot = Now();
  alphaValue = kShownAlpha;
}

void AutoFlickLightning::OnFirstFrame() {
  AutoTargetLazerBehaviour::OnFirstFrame();
  _timeSinceLastShoot = Now();
  Resize(kStartSize);
}

void AutoFlickLightning::OnFrame() {
  AutoTargetLazerBehaviour::OnFrame();
  _currentTip = MaxRange();
}

void AutoFlickLightning::InteractHitObject(const Ref<Node>& hitObject, Vec2 point) {
  alphaValue = kShownAlpha;
  xPosValue = static_cast<float>(NextRandom()) * kMostSway;
  _timeSinceLastShoot = Now();
  if (hitObject && hitParticle) SpawnOn(*hitParticle, *hitObject, point);
}

void AutoFlickLightning::Draw(Painter& painter, const Rect& /*rect*/) const {
  // Displacement never moves the bolt's two ends, so they are equal only when Trigger got equal
  // points, as it does for a hidden bolt.
  if (line.size() < 2 || line.front() == line.back()) return;
  // The points are world points; the node stands at the world's origin.
  const Region& white = painter.RegionOf(Sprite());
  const Brush brush{.top = lineColor, .isAdditive = true};
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 s = line[i - 1];
    const Vec2 e = line[i];
    const Vec2 along = e - s;
    if (along.Length() <= kShortest) continue;
    // Counted by piece, so skipped pieces do not shift the taper. At a size of 0.75 the half width
    // is 0.75 × 0.125 = 0.09375 throughout.
    const float share = static_cast<float>(i) / static_cast<float>(line.size() - 1);
    const float width = (startWidth + (endWidth - startWidth) * share) * kHalfWidthPerSize;
    const Vec2 side = Vec2(-along.y, along.x) / along.Length() * width;
    const std::array shape{s - side, e - side, e + side, s + side};
    Rect box{s, s};
    for (const Vec2 point : shape)
      box = {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
             {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
    painter.Paint(Patch{white, box}, shape, brush);
  }
}

}  // namespace pelmora
