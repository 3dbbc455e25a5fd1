/*
 * Rounds and compares floats, and tests segments, angles, rectangles and upright ellipses against
 * one another. The rectangle tests run a segment test along the four sides, and the ellipse tests
 * first scale space so that the ellipse becomes a unit circle. Nothing is kept between calls.
 */
#include "foundation/util/quillet/math_utils.h"

#include <malloc.h>

#include <array>
#include <limits>
#include <numeric>

namespace pelmora {

namespace quillet {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
bool IsOnSegment(float t) { return t >= 0 && t <= 1; }
// Into the space in which the ellipse is a unit circle.
Vec2 Squashed(Vec2 vector, Vec2 radii) { return {vector.x / radii.x, vector.y / radii.y}; }

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

bool AnySide(const Rect& rect, auto test) {
  const auto [a, b, c, d] = CornersOf(rect);
  return test(a, b) || test(b, c) || test(c, d) || test(d, a);
}

}  // namespace

float MathUtils::round(float value, int places) {
  // A negative count rounds to the left of the point: 123 to -1 places gives 120.
  const double scale = std::pow(10.0, places);
  return static_cast<float>(std::nearbyint(value * scale) / scale);
}

bool MathUtils::approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match. The
  // comparison is strict, so two zeros match only through the tiny second term.
  return abs(b - a) < max(1e-6f * max(abs(a), abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

float MathUtils::Sum(std::span<const float> values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

bool MathUtils::lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float slant = Cross(a2 - a1, b2 - b1);
  // Each quotient is the share of one segment at which the lines meet, ends included. A slant of
  // zero means parallel lines or a segment of no length; it gives false before any division, even
  // where parallel segments overlap.
  return slant != 0 && IsOnSegment(Cross(b1 - a1, b2 - b1) / slant) && IsOnSegment(Cross(b1 - a1, a2 - a1) / slant);
}

bool MathUtils::checkLineIntersect(Vec2 start, Vec2 end, const Rect& rect) {
  // Only crossings with the sides count, so a segment wholly inside the rectangle gives false.
  return AnySide(rect, [&](Vec2 a, Vec2 b) { return lineLine(start, end, a, b); });
}

bool MathUtils::inAngle(Vec2 origin, Vec2 point, float from, float to) {
  const float angle = angleDeg(origin, point);
  // The measured angle lies between -180 and 180. The second test adds a full turn for ranges that
  // run past 180: a point at -170 is within 170 to 200, as 190.
  return (from <= angle && angle <= to) || (from <= angle + kFullTurn && angle + kFullTurn <= to);
}

bool MathUtils::isPointInsideEllipse(Vec2 point, Vec2 centre, Vec2 radii) {
  // The radii are checked first because they divide. A point exactly on the edge is outside.
  return radii.x > 0 && radii.y > 0 && Squashed(point - centre, radii).Length() < 1;
}

MathUtils::Intersection MathUtils::intersectEllipseLine(Vec2 centre, Vec2 radii, Vec2 a1, Vec2 a2) {
  const Vec2 along = Squashed(a2 - a1, radii);
  const Vec2 start = Squashed(a1 - centre, radii);
  const float a = Dot(along, along);
  const float b = Dot(along, start);
  // Solves for the shares of the segment at which it meets the unit circle; `b` is half the usual
  // linear term, which removes the factors 4 and 2. From (-2, 0) to (2, 0) over a unit circle at
  // the origin, a is 16, b is -8 and this is 16, so the crossings are at 0.25 and 0.75.
  const float discriminant = b * b - a * (Dot(start, start) - 1);
  if (discriminant < 0) return Intersection_OUT_SIDE;
  const float entry = (-b - sqrt(discriminant)) / a;
  const float exit = (-b + sqrt(discriminant)) / a;
  if (IsOnSegment(entry) || IsOnSegment(exit)) return Intersection_CUT;
  // Neither crossing is on the segment here. It is inside only if it lies between them.
  return entry < 0 && exit > 1 ? Intersection_IN_SIDE : Intersection_OUT_SIDE;
}

bool MathUtils::intersectEllipseRectangle(Vec2 centre, Vec2 radii, const Rect& rect) {
  return AnySide(rect, [&](Vec2 a, Vec2 b) { return intersectEllipseLine(centre, radii, a, b) == Intersection_CUT; });
}

bool MathUtils::rectInsideEllipse(Vec2 centre, Vec2 radii, const Rect& rect) {
  return !AnySide(rect,
                  [&](Vec2 a, Vec2 b) { return intersectEllipseLine(centre, radii, a, b) != Intersection_IN_SIDE; });
}

bool MathUtils::intersectOrOverlapEllipseRectangle(Vec2 centre, Vec2 radii, const Rect& rect, float fromAngle,
                                                   float toAngle, bool isRightSide) {
  if (toAngle - fromAngle != kFullTurn) {
    // The sector is mirrored by half a turn for the left side: -30 to 30 becomes 150 to 210. A
    // full turn skips this whole block, as every direction is then allowed.
    const float turn = isRightSide ? 0 : kHalfTurn;
    const bool isOnThatSide = isRightSide ? centre.x < rect.max.x : centre.x > rect.min.x;
    const auto isInSector = [&](Vec2 corner) { return inAngle(centre, corner, fromAngle + turn, toAngle + turn); };
    if (!isOnThatSide || std::ranges::none_of(CornersOf(rect), isInSector)) return false;
  }
  return AnySide(rect,
                 [&](Vec2 a, Vec2 b) { return intersectEllipseLine(centre, radii, a, b) != Intersection_OUT_SIDE; });
}

void Utils::CollectGC() { malloc_trim(0); }

}  // namespace quillet

}  // namespace pelmora
