#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>

namespace pelmora {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

// A point, a size or a scale. The y axis points up, on the canvas as in the world.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2(); }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// The unit vector at an angle counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// Not clamped, since eases overshoot.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }

// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Rectangles that only touch do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  // The smallest rectangle that holds both.
  constexpr Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Distances inwards from the four sides of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

// A map from one node's space into another's.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }

  constexpr Vec2 MapVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Map(Vec2 point) const { return origin + MapVector(point); }
  // The upright bounds of the mapped rectangle.
  constexpr Rect Map(const Rect& rect) const {
    const Vec2 a = xAxis * rect.Size().x;
    const Vec2 b = yAxis * rect.Size().y;
    const Vec2 extent{std::max(a.x, -a.x) + std::max(b.x, -b.x), std::max(a.y, -a.y) + std::max(b.y, -b.y)};
    return Rect::Around(Map(rect.Centre()), extent);
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A map that flattens space has no inverse; everything then comes back as the origin.
  constexpr Affine Inverse() const {
    if (Determinant() == 0) return {{}, {}, {}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / Determinant(), Vec2(-yAxis.x, xAxis.x) / Determinant(), {}};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
  }
  constexpr Affine operator*(const Affine& inner) const {
    return {MapVector(inner.xAxis), MapVector(inner.yAxis), Map(inner.origin)};
  }
};

}  // namespace pelmora
