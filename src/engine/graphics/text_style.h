#pragma once

#include <optional>

#include "engine/core/color.h"

namespace pelmora {

enum class FontWeight { SemiBold = 600, Bold = 700, ExtraBold = 800 };
enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a label looks. Lengths are in its node's units, and shrink with the text.
struct TextStyle {
  float size = 48;
  FontWeight weight = FontWeight::Bold;
  Color color;
  // Makes a gradient down each line, from `color` to this.
  std::optional<Color> bottomColor;
  // How far the outline reaches beyond the letters.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  // A copy of the outlined text beneath it; `{0, -4}` drops it by 4.
  Vec2 shadowOffset;
  Color shadowColor = kClear;
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  // Makes the text smaller until it fits. A rectangle's width or height of 0 sets no limit.
  bool shrink = true;
  bool strikeThrough = false;
  // The height of a line, in font sizes.
  float lineHeight = 1.15f;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace pelmora
