/*
 * Builds the motions of a node. Each is a function that runs when its tween starts, reads where
 * the node stands at that moment, and returns a pose that sets the node for a given progress. So a
 * motion that waits for a delay or for its turn in a sequence sets out from the value the node has
 * by then. The functions capture the node and not the tweener, which is often a temporary that is
 * gone before they run.
 */
#include "engine/tween/tweener.h"

#include "engine/scene/node.h"

namespace pelmora {
namespace {

// Out, back and out again: with a positive extra scale the node swells, shrinks and swells once
// more.
constexpr float kPunchSwings = 1.5f;
constexpr float kShakeSwings = 4;
constexpr int kSamplesPerCurve = 16;

// An oscillation that starts and ends at exactly 0.
float DyingSwing(float t, float swings) { return (1 - t) * std::sin(t * swings * 2 * std::numbers::pi_v<float>); }

// A Catmull-Rom spline through the points, as short straight pieces.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  // Beyond the ends the end point is repeated, so the first and last pieces have the four points
  // they need.
  const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
  std::vector<Vec2> curve;
  for (int i = 0; i + 1 < std::ssize(points); ++i) {
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int sample = 0; sample < kSamplesPerCurve; ++sample) {
      const float t = static_cast<float>(sample) / kSamplesPerCurve;
      // At t = 0 this is b, and at t = 1 it would be c, which the next piece adds as its own first
      // sample.
      curve.push_back(b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + (b * 3 - a - c * 3 + d) * t) * t) * (t / 2));
    }
  }
  // The samples stop at 15/16 of the last piece, so the end is added here: three points give 2 *
  // 16 + 1 = 33. The list must not be empty.
  curve.push_back(points.back());
  return curve;
}

// Measures the whole line first, so that equal progress covers equal distance however unevenly the
// points lie. On pieces of 3 and 1, t = 0.875 leaves 3.5 to go: 3 for the first piece and 0.5 into
// the second, its middle.
Vec2 PointAlong(const std::vector<Vec2>& line, float t) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  float left = length * t;
  for (size_t i = 1; i < line.size() && t < 1; ++i) {
    const float piece = Distance(line[i - 1], line[i]);
    // A piece of no length is skipped, as it would divide by zero.
    if (piece > 0 && left <= piece) return Lerp(line[i - 1], line[i], left / piece);
    left -= piece;
  }
  return line.back();
}

}  // namespace

TweenHandle NodeTweener::Start(float seconds, std::function<Tweens::Pose()> begin) const {
  // The node goes in as the group, so `KillAllOf` with the node also finds tweens whose target is
  // one of its components.
  return Tweens::Start(target, node, seconds, std::move(begin));
}

TweenHandle NodeTweener::Move(Vec2 to, float seconds) const {
  return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

TweenHandle NodeTweener::MoveX(float to, float seconds) const {
  return Property(node, [](Node& n) { return n.Position().x; }, &Node::SetX, to, seconds);
}

TweenHandle NodeTweener::MoveY(float to, float seconds) const {
  return Property(node, [](Node& n) { return n.Position().y; }, &Node::SetY, to, seconds);
}

TweenHandle NodeTweener::MoveLocal(Vec2 to, float seconds) const {
  return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

TweenHandle NodeTweener::MoveWorld(Vec2 to, float seconds) const {
  return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

TweenHandle NodeTweener::JumpWorld(Vec2 to, float height, int jumps, float seconds) const {
  const auto begin = [&node = node, to, height, jumps]() -> Tweens::Pose {
    return [&node, to, height, jumps, from = node.WorldPosition()](float t) {
      const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
      // A parabola that is 0 at both ends of a hop and `height` in its middle. With two jumps, t =
      // 0.25 gives hop = 0.5 and 4 * height * 0.25 = height. At t = 1 the hop is 0 again, so the
      // node lands on `to`.
      node.SetWorldPosition(Lerp(from, to, t) + Vec2(0, 4 * height * hop * (1 - hop)));
    };
  };
  return Start(seconds, begin).Ease(Ease::Linear);
}

TweenHandle NodeTweener::PathWorld(std::vector<Vec2> points, float seconds, bool isCurved) const {
  return Start(seconds, [&node = node, points = std::move(points), isCurved]() mutable -> Tweens::Pose {
    // The path begins at the node unless it already does. This also ensures at least one point,
    // which `Smoothed` and `PointAlong` rely on.
    if (points.empty() || points.front() != node.WorldPosition()) points.insert(points.begin(), node.WorldPosition());
    return
        [&node, line = isCurved ? Smoothed(points) : points](float t) { node.SetWorldPosition(PointAlong(line, t)); };
  });
}

TweenHandle NodeTweener::Scale(Vec2 to, float seconds) const {
  return Property(node, &Node::Scale, [](Node& n, Vec2 scale) { n.SetScale(scale); }, to, seconds);
}

TweenHandle NodeTweener::Turn(float toDegrees, float seconds) const {
  return Property(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

TweenHandle NodeTweener::Resize(Vec2 to, float seconds) const {
  return Property(node, &Node::Size, &Node::SetSize, to, seconds);
}

TweenHandle NodeTweener::Punch(float extraScale, float seconds) const {
  const auto begin = [&node = node, extraScale]() -> Tweens::Pose {
    return [&node, extraScale, rest = node.Scale()](float t) {
      // Multiplies the scale found at the start, so a node scaled unevenly keeps its proportions.
      // With 0.2 extra, the swing at t = 1/6 is 5/6, which gives about 1.17 times that scale.
      node.SetScale(rest * (1 + extraScale * DyingSwing(t, kPunchSwings)));
    };
  };
  // Linear because the swing already carries its own dying down; the default ease would squeeze
  // the swings together at the start.
  return Start(seconds, begin).Ease(Ease::Linear);
}

TweenHandle NodeTweener::Shake(Vec2 reach, float seconds) const {
  const auto begin = [&node = node, reach]() -> Tweens::Pose {
    return [&node, reach, rest = node.Position()](float t) {
      // One swing more on y than on x, so the node does not just slide to and fro along a single
      // line.
      node.SetPosition(rest + reach * Vec2(DyingSwing(t, kShakeSwings), DyingSwing(t, kShakeSwings + 1)));
    };
  };
  return Start(seconds, begin).Ease(Ease::Linear);
}

TweenHandle NodeTweener::Wobble(float degrees, float seconds) const {
  const auto begin = [&node = node, degrees]() -> Tweens::Pose {
    return [&node, degrees, rest = node.Rotation()](float t) {
      node.SetRotation(rest + degrees * DyingSwing(t, kShakeSwings));
    };
  };
  return Start(seconds, begin).Ease(Ease::Linear);
}

}  // namespace pelmora
