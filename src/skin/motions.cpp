#include "skin/motions.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/camera.h"
#include "engine/time/frame_time.h"
#include "skin/pictures.h"

namespace pelmora::skin {
namespace {

// The last part of the period, in which an occasional motion plays.
constexpr float kActiveShare = 0.25f;
constexpr float kRattles = 3;

float Wave(float turns) { return std::sin(turns * 2 * std::numbers::pi_v<float>); }
// Rises from 0 to 1 and falls back as `t` goes from 0 to 1.
float Swell(float t) { return Wave(t / 2) * Wave(t / 2); }
float ActivePart(float phase) { return Clamp01((phase - (1 - kActiveShare)) / kActiveShare); }

// The window pixels that one unit of the node's own position spans.
float PixelsPerUnitIn(const Node* parent) {
  return (parent ? std::abs(parent->WorldScale().x) : 1) * Camera::PixelsPerUnit();
}
}  // namespace

float InWholePixels(float share, float pixels) { return pixels < 1 ? share : std::round(share * pixels) / pixels; }

float PixelsAcross(const Node& node) { return node.Size().x * std::abs(node.WorldScale().x) * Camera::PixelsPerUnit(); }

void IdleMotion::OnFrame() {
  progress = std::fmod(progress + FrameTime::Delta(TimeKind::Real) / period, 1.0f);
  Pose(progress);
}

void IdleMotion::OnDisable() {
  progress = 0;
  Pose(0);
}

void Pulse::Pose(float phase) {
  Node& node = GetNode();
  node.SetScale(scale.Apply(node.Scale(), [&](Vec2 rest) {
    const float widest = std::max(node.Size().x * std::abs(rest.x), node.Size().y * std::abs(rest.y));
    const float pixels = growth * widest * PixelsPerUnitIn(node.Parent());
    return rest * (1 + growth * InWholePixels(Swell(phase), pixels));
  }));
}

void Bob::Pose(float phase) {
  Node& node = GetNode();
  const float pixels = std::hypot(reach.x, reach.y) * PixelsPerUnitIn(node.Parent());
  node.SetPosition(
      position.Apply(node.Position(), [&](Vec2 rest) { return rest + reach * InWholePixels(Wave(phase), pixels); }));
}

void Wiggle::Pose(float phase) {
  const float t = ActivePart(phase);
  const float swing = degrees * Swell(t) * Wave(t * kRattles);
  GetNode().SetRotation(rotation.Apply(GetNode().Rotation(), [&](float rest) { return rest + swing; }));
}

void Spin::Pose(float phase) {
  GetNode().SetRotation(rotation.Apply(GetNode().Rotation(), [&](float rest) { return rest - 360 * phase; }));
}

void Shine::OnCreate() { streak = Picture(GetNode(), "shine", {.sprite = "fx/shine", .tint = kWhite.WithAlpha(0)}); }

// The streak fades in and out well inside the node, which saves clipping it to rounded corners.
void Shine::Pose(float phase) {
  const float t = ActivePart(phase);
  const Vec2 area = GetNode().Size();
  const Vec2 size = Vec2(0.6f, 0.8f) * area.y;
  streak->GetNode().SetSize(size).SetPosition({(area.x - size.x) * (t - 0.5f), area.y * 0.07f});
  streak->SetAlpha(0.6f * Swell(t));
}

}  // namespace pelmora::skin
