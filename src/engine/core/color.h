/*
 * A colour in floats, built from packed hex digits, tinted by multiplying channel by channel and
 * blended with the scalar `Lerp`.
 */
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace pelmora {

// Red, green, blue and straight alpha, each from 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // The top byte of `rgb` is ignored: 0xFF8000 gives r 1, g 128/255, about 0.5, and b 0.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

// Not clamped either, so a `t` outside 0 to 1 can push channels out of range.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace pelmora
