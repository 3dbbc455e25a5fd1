/*
 * Reads the markers' world positions once, on the first frame, and tweens the node through them,
 * so markers that move later do not change the path. A Bezier path is first cut into short
 * straight steps.
 */
#include "shell/widgets/object_move_path_animation.h"

namespace pelmora {
namespace {

constexpr int kSamplesPerSegment = 10;

std::vector<Vec2> SampleBezier(Vec2 from, const std::vector<Vec2>& points) {
  std::vector<Vec2> samples;
  // Each whole group of three gives ten samples, so six markers give 20, and one or two left over
  // are ignored.
  for (size_t i = 0; i + 2 < points.size(); i += 3) {
    const Vec2 to = points[i];
    for (int sample = 1; sample <= kSamplesPerSegment; ++sample) {
      const float t = static_cast<float>(sample) / kSamplesPerSegment;
      const Vec2 between = Lerp(points[i + 1], points[i + 2], t);
      // Repeated interpolation gives the cubic's point: from (0, 0) to (10, 0) with controls (0,
      // 10) and (10, 10), `t` = 0.5 yields (5, 7.5).
      samples.push_back(
          Lerp(Lerp(Lerp(from, points[i + 1], t), between, t), Lerp(between, Lerp(points[i + 2], to, t), t), t));
    }
    from = to;
  }
  return samples;
}

}  // namespace

void ObjectMovePathAnimation::OnFirstFrame() {
  std::vector<Vec2> wayPoints;
  wayPoints.reserve(pointTransforms.size());
  for (const Ref<Node>& marker : pointTransforms) wayPoints.push_back(marker->WorldPosition());
  if (options.pathType == PathType::CubicBezier) wayPoints = SampleBezier(GetNode().WorldPosition(), wayPoints);
  // Also reached by a Bezier path with fewer than three markers; the node then stays put.
  if (wayPoints.empty()) return;

  Tween()
      .PathWorld(std::move(wayPoints), options.duration, options.pathType == PathType::CatmullRom)
      .Ease(options.ease)
      .Loops(options.loop, options.loopType)
      .Delay(options.delay);
}

}  // namespace pelmora
