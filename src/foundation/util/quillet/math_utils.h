#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"

namespace pelmora {
// NOLINTBEGIN(readability-identifier-naming): these helpers have always been camelCase.

namespace quillet {

// Small sums, draws and intersection tests. Angles are in degrees unless the name says otherwise.
struct MathUtils {
  enum Intersection { Intersection_OUT_SIDE, Intersection_IN_SIDE, Intersection_CUT };

  // Both ends can be drawn.
  static int random(int first, int last) { return Random::Range(first, last + 1); }
  static float random(float first, float last) { return Random::Range(first, last); }
  template <class T>
  static T random(const std::vector<T>& list) {
    return list.at(list.size() > 1 ? Random::Index(list.size()) : 0);
  }
  static bool randomBoolean() { return Random::Range(0, 2) > 0; }
  static bool randomChance(int ratio, int total) { return Random::Range(0, total - 1) < ratio; }
  static bool randomChance(float ratio, float total) { return Random::Range(0.0f, total - 1) < ratio; }

  static float degToRad(float degrees) { return degrees * kRadiansPerDegree; }
  static float radToDeg(float radians) { return radians / kRadiansPerDegree; }
  static float sinRad(float radians) { return std::sin(radians); }
  static float cosRad(float radians) { return std::cos(radians); }
  static float atanRad(float dy, float dx) { return std::atan2(dy, dx); }
  static float sinDeg(float degrees) { return std::sin(degToRad(degrees)); }
  static float cosDeg(float degrees) { return std::cos(degToRad(degrees)); }
  static float tanDeg(float degrees) { return std::tan(degToRad(degrees)); }
  static float atanDeg(float dy, float dx) { return radToDeg(atanRad(dy, dx)); }
  static float distance(Vec2 from, Vec2 to) { return Distance(from, to); }
  static float angleDeg(Vec2 from, Vec2 to) { return atanDeg(to.y - from.y, to.x - from.x); }

  static auto min(Number auto a, decltype(a) b) { return std::min(a, b); }
  static auto max(Number auto a, decltype(a) b) { return std::max(a, b); }
  static auto abs(Number auto value) { return std::abs(value); }
  static auto pow(std::floating_point auto base, decltype(base) exponent) { return std::pow(base, exponent); }
  static float sqrt(float value) { return std::sqrt(value); }
  static int floorToInt(float value) { return static_cast<int>(std::floor(value)); }
  static int ceilToInt(float value) { return static_cast<int>(std::ceil(value)); }
  // Halves go to the even neighbour.
  static float round(float value, int places);
  static Vec2 round(Vec2 value, int places) { return {round(value.x, places), round(value.y, places)}; }
  static bool approximately(float a, float b);
  static bool approximately(Vec2 a, Vec2 b) { return approximately(a.x, b.x) && approximately(a.y, b.y); }
  static float Sum(std::span<const float> values);

  static bool lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
  static bool checkLineIntersect(Vec2 start, Vec2 end, const Rect& rect);
  static bool inAngle(Vec2 origin, Vec2 point, float from, float to);

  // An ellipse is upright, and given by its centre and its two radii.
  static bool isPointInsideEllipse(Vec2 point, Vec2 centre, Vec2 radii);
  static Intersection intersectEllipseLine(Vec2 centre, Vec2 radii, Vec2 a1, Vec2 a2);
  static bool intersectEllipseRectangle(Vec2 centre, Vec2 radii, const Rect& rect);
  static bool rectInsideEllipse(Vec2 centre, Vec2 radii, const Rect& rect);
  // Against a sector of the ellipse, which is given as if it were on the right side.
  static bool intersectOrOverlapEllipseRectangle(Vec2 centre, Vec2 radii, const Rect& rect, float fromAngle,
                                                 float toAngle, bool isRightSide);
};

// Memory housekeeping.
struct Utils {
  // Hands freed memory back to the system.
  static void CollectGC();
};

}  // namespace quillet

// NOLINTEND(readability-identifier-naming)
}  // namespace pelmora
