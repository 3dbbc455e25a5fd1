#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/text_style.h"

namespace pelmora {

// Glyphs from left to right, whichever way they are read. Lengths are in font sizes, from the start of the baseline.
struct ShapedLine {
  struct Glyph {
    uint32_t font = 0;
    uint32_t index = 0;
    Vec2 position;
  };

  std::vector<Glyph> glyphs;
  float width = 0;
};

// One way to render a glyph. Lengths are in steps of a pixel, which keeps the number of ways small.
struct GlyphImage {
  static constexpr uint32_t kSteps = 4;

  uint32_t font = 0;
  uint32_t index = 0;
  uint32_t size = 0;
  // How far the shape is grown.
  uint32_t outline = 0;
  // To the right, by less than a pixel.
  uint32_t shift = 0;
};

// A glyph's place, measured, and the way to render it later.
struct GlyphPlan {
  int width = 0;
  int height = 0;
  // The lower left one, in pixels from the glyph's origin.
  Vec2 corner;
  // In white. Safe on any thread, and it gives a bitmap of the planned size.
  std::function<Bitmap()> render;
};

// Shapes and renders text in the game's own fonts, and in no others.
class Fonts {
 public:
  enum class Breaks { None, BetweenWords, Anywhere };

  // Reads the font files on a thread of their own, while the window opens; the first text waits for them.
  static void PrepareAhead();
  // `width` is in font sizes. Bytes that are not UTF-8 and characters that no font has are harmless.
  static std::vector<ShapedLine> Shape(const std::string& text, FontWeight weight, Breaks breaks, float width);
  // On the main thread, as every call here but the plan's `render`.
  static GlyphPlan Plan(const GlyphImage& glyph);
  // Whether the text is in a script that needs more room between its lines.
  static bool IsTall(const std::string& text);

  // Changes with the language of the text table, which picks the forms of Chinese characters.
  static int Version();
};

}  // namespace pelmora
