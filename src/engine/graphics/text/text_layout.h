#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text/fonts.h"

namespace pelmora {

// A text broken into lines and shrunk to fit a box. Lengths are in the units of the style.
struct TextLayout {
  // A side of the box that is 0 sets no limit.
  static TextLayout Fit(const std::string& text, const TextStyle& style, Vec2 box);

  std::vector<ShapedLine> lines;
  // How far the style had to shrink: 1 when not at all.
  float scale = 1;
  // From one baseline to the next.
  float linePitch = 0;
  Vec2 size;
  bool overflows = false;
};

}  // namespace pelmora
