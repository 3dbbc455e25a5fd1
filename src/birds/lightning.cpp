#include "birds/lightning.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "birds/bird_base.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/time/frame_time.h"
#include "foundation/audio/music_manager.h"
#include "foundation/util/game_utils.h"

namespace pelmora {
namespace {

constexpr int kMostGenerations = 8;
constexpr float kShortest = 1e-5f;
constexpr float kSoundVolume = 0.3f;
constexpr float kHalf = 0.5f;
constexpr float kTopMargin = 10;
// World units of half the line for one unit of its size.
constexpr float kHalfWidthPerSize = 0.125f;

double Now() { return FrameTime::Elapsed(); }

// The cosine of the angle between the world's up and the node's own up, which its rotation is.
float UpCosine(const Node& node) { return std::cos(node.WorldRotation() * std::numbers::pi_v<float> / 180); }

}  // namespace

void BaseLazerBehaviour::OnFirstFrame() {
  offsetVector = {0, offsetRange};
  const Rect view = Camera::View();
  _max = view.min + (view.max - view.min) * GameUtils::VIEW_PORT_RIGHT_TOP;
  _currentTip = 0;
}

float BaseLazerBehaviour::MaxRange() const {
  const float cosine = UpCosine(GetNode());
  return (_max.y - GetNode().WorldPosition().y) / cosine;
}

float BaseLazerBehaviour::Range() const {
  const float cosine = UpCosine(GetNode());
  return std::min((_max.y + kTopMargin - GetNode().WorldPosition().y) / cosine, _currentTip);
}

AutoTargetLazerBehaviour::AutoTargetLazerBehaviour()
    : randomGenerator(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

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
  isActiveShoot = true;
  if (MusicManager::SoundVolume() > 0) MusicManager::PlayOneShot("lightning", audioSource, kSoundVolume);
}

void AutoTargetLazerBehaviour::OnFrame() {
  if (!isActiveShoot) return;
  const double now = Now();
  if (isShooting && now > shootingTime) {
    if (!endTransform) return;
    const Vec2 hit = birdHit ? birdHit->HitPoint().WorldPosition() : endTransform->WorldPosition();
    _cacheRange = Distance(startTransform, hit) + offsetVector.y;
    InteractHitObject(endTransform, hit);
    UpdateObjectTexture(_cacheRange);
    isShooting = false;
    _currentTip = _cacheRange + speed;
  }
  if (shootingTime < now && now < disappearTime) {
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

void AutoTargetLazerBehaviour::GenerateLightningBolt(Vec2 start, Vec2 end, int generation, float offsetAmount) {
  if (generation < 0 || generation > kMostGenerations) return;
  segments.emplace_back(start, end);
  if (generation == 0) return;
  if (offsetAmount <= 0) offsetAmount = Distance(start, end) * ChaosFactor;
  for (int pass = 0; pass < generation; ++pass) {
    const size_t first = startIndex;
    startIndex = segments.size();
    for (size_t i = first; i < startIndex; ++i) {
      const auto [s, e] = segments[i];
      const Vec2 middle = (s + e) * kHalf + RandomVector(s, e, offsetAmount);
      segments.emplace_back(s, middle);
      segments.emplace_back(middle, e);
    }
    offsetAmount *= kHalf;
  }
}

Vec2 AutoTargetLazerBehaviour::RandomVector(Vec2 start, Vec2 end, float offsetAmount) {
  const Vec2 difference = end - start;
  const Vec2 direction = difference.Length() > kShortest ? difference / difference.Length() : Vec2();
  const float d =
      static_cast<float>(2 * std::uniform_real_distribution<double>(0, 1)(randomGenerator) - 1) * offsetAmount;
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

void AutoFlickLightning::OnFrame() {
  AutoTargetLazerBehaviour::OnFrame();
  _currentTip = MaxRange();
}

void AutoFlickLightning::Draw(Painter& painter, const Rect& /*rect*/) const {
  if (line.size() < 2 || line.front() == line.back()) return;
  // The points are world points; the node stands at the world's origin.
  const Region& white = painter.RegionOf(Sprite());
  const Brush brush{.top = color, .isAdditive = true};
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 s = line[i - 1];
    const Vec2 e = line[i];
    const Vec2 along = e - s;
    if (along.Length() <= kShortest) continue;
    const float width = lineSize * kHalfWidthPerSize;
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
