#pragma once

#include "engine/core/geometry.h"

namespace pelmora {

// The part of the window that the game fills: all of it from 3:4 to 9:21, letter-boxed beyond.
class Screen {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  static Vec2 WindowSize() { return windowSize; }
  static void SetWindowSize(Vec2 pixels) { windowSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)}; }

  // In pixels.
  static Vec2 Size() {
    return {std::min(windowSize.x, std::round(windowSize.y * kWidest)),
            std::min(windowSize.y, std::round(windowSize.x / kNarrowest))};
  }
  // Window pixels from the left and top edges to the picture.
  static Vec2 Margin() { return {std::floor((windowSize - Size()).x / 2), std::floor((windowSize - Size()).y / 2)}; }
  // In pixels. A desktop window has no notch.
  static Rect SafeArea() { return {{}, Size()}; }

  // The reference size, made wider or taller to match the window.
  static Vec2 CanvasSize() { return Size() / PixelsPerCanvasUnit(); }
  static float PixelsPerCanvasUnit() { return std::min(Size().x / kReferenceSize.x, Size().y / kReferenceSize.y); }

 private:
  static constexpr float kWidest = 3.0f / 4;
  static constexpr float kNarrowest = 9.0f / 21;

  static inline Vec2 windowSize{540, 960};
};

}  // namespace pelmora
