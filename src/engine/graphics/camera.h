#pragma once

#include "engine/graphics/screen.h"

namespace pelmora {

// The one orthographic camera. It looks at the world's origin, and every scene starts with it reset.
class Camera {
 public:
  static constexpr float kDefaultHalfHeight = 16;

  static float HalfHeight() { return halfHeight; }
  static void SetHalfHeight(float value) { halfHeight = value; }
  static void Reset() { halfHeight = kDefaultHalfHeight; }

  static float PixelsPerUnit() { return Screen::Size().y / (2 * halfHeight); }
  // World units to one canvas unit: 1/60 with the default camera on a 9:16 screen.
  static float CanvasScale() { return Screen::PixelsPerCanvasUnit() / PixelsPerUnit(); }
  static Rect View() { return Rect::Around({}, Screen::Size() / PixelsPerUnit()); }

  // Window points are pixels from the window's upper left corner.
  static Vec2 WorldToWindow(Vec2 point) { return WindowCentre() + point * kFlipY * PixelsPerUnit(); }
  static Vec2 WindowToWorld(Vec2 point) { return (point - WindowCentre()) * kFlipY / PixelsPerUnit(); }

 private:
  static constexpr Vec2 kFlipY{1, -1};

  static Vec2 WindowCentre() { return Screen::Margin() + Screen::Size() / 2; }

  static inline float halfHeight = kDefaultHalfHeight;
};

}  // namespace pelmora
