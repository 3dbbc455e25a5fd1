#pragma once

#include "engine/core/geometry.h"

namespace pelmora {

// Points along lines and curves. A `t` outside 0 to 1 goes on past the ends.
struct BezierCurves {
  static constexpr Vec2 GetPoint_LinearIntrepolation(Vec2 p0, Vec2 p1, float t) { return Lerp(p0, p1, t); }
  static constexpr float GetAmount_LinearIntrepolation(float p0, float p1, float t) { return Lerp(p0, p1, t); }
  // The two ends come first, and the control point third.
  static constexpr Vec2 GetPoint_QuadraticBezier(Vec2 p0, Vec2 p2, Vec2 pMiddle, float t) {
    return Lerp(Lerp(p0, pMiddle, t), Lerp(pMiddle, p2, t), t);
  }
};

}  // namespace pelmora
