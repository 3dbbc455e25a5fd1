#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text/fonts.h"

namespace pelmora {

// A text broken into lines and shrunk to fit a box. Lengths are in the units of the style.
//
// A text too long for its box breaks between its words before it shrinks, also in a label that does not wrap, where
// its lines fit at their full size; it shrinks no further than `smallestSize`, and what does not fit then overflows.
// Its outline shrinks less than its letters do.
struct TextLayout {
  // A side of the box that is 0 sets no limit. A `smallestSize` of 0 lets the text shrink to less than a third.
  static TextLayout Fit(const std::string& text, const TextStyle& style, Vec2 box, float smallestSize = 0);

  std::vector<ShapedLine> lines;
  // How far the style had to shrink: 1 when not at all.
  float scale = 1;
  // How far its outline and shadow shrank.
  float outlineScale = 1;
  // From one baseline to the next.
  float linePitch = 0;
  Vec2 size;
  bool overflows = false;
};

}  // namespace pelmora
