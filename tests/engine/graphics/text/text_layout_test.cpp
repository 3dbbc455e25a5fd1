#include "engine/graphics/text/text_layout.h"

#include "support/engine_test.h"

namespace pelmora {
namespace {

using TextLayoutTest = EngineTest;

constexpr TextStyle kStyle{.size = 60};
// The game's smallest text, in canvas units, for a style of 60.
constexpr float kSmallest = 22;

// Boxes are given as shares of the width and the height of the text on one line at its full size.
TEST_F(TextLayoutTest, ALongTextBreaksBeforeItShrinksAndNeverShrinksPastTheSmallestText) {
  struct Case {
    const char* what;
    const char* text;
    Vec2 box;
    float smallest;
    size_t lines;
    float leastScale;
    float mostScale;
    bool overflows;
  };
  const Case cases[] = {
      {"fits as it is", "Coins as a gift", {1.05f, 1.05f}, kSmallest, 1, 1, 1, false},
      {"breaks, at its full size", "Coins as a gift", {0.75f, 2.3f}, kSmallest, 2, 1, 1, false},
      {"shrinks on one line where its lines would not fit",
       "Coins as a gift",
       {0.7f, 1.6f},
       kSmallest,
       1,
       0.65f,
       0.7f,
       false},
      {"has no height to break into", "Coins as a gift", {0.6f, 0}, kSmallest, 1, 0.55f, 0.6f, false},
      {"one word shrinks on its line", "Überspringen", {0.6f, 2.4f}, kSmallest, 1, 0.55f, 0.6f, false},
      {"stops at the smallest text, and overflows",
       "Überspringen",
       {0.2f, 1},
       kSmallest,
       1,
       kSmallest / 60,
       kSmallest / 60,
       true},
      {"in the world, shrinks by a share of its size", "Überspringen", {0.2f, 1}, 0, 1, 0.3f, 0.3f, true},
  };
  for (const Case& c : cases) {
    const Vec2 full = TextLayout::Fit(c.text, kStyle, {}).size;
    const TextLayout layout = TextLayout::Fit(c.text, kStyle, full * c.box, c.smallest);
    EXPECT_EQ(layout.lines.size(), c.lines) << c.what;
    EXPECT_GE(layout.scale, c.leastScale - 0.005f) << c.what;
    EXPECT_LE(layout.scale, c.mostScale + 0.005f) << c.what;
    EXPECT_EQ(layout.overflows, c.overflows) << c.what;
    if (!c.overflows) {
      EXPECT_LE(layout.size.x, full.x * c.box.x * 1.002f) << c.what;
      if (c.box.y > 0) EXPECT_LE(layout.size.y, full.y * c.box.y * 1.002f) << c.what;
    }
  }
}

// A shrunk label on a button keeps the look of one: its outline loses less than its letters.
TEST_F(TextLayoutTest, AnOutlineShrinksLessThanTheLettersAndTheTextStillFits) {
  const TextStyle outlined{.size = 60, .outlineWidth = 5.7f};
  const Vec2 full = TextLayout::Fit("Бесплатно", outlined, {}).size;
  const TextLayout shrunk = TextLayout::Fit("Бесплатно", outlined, {full.x * 0.6f, full.y}, kSmallest);
  EXPECT_LT(shrunk.scale, 0.65f);
  EXPECT_GT(shrunk.outlineScale, shrunk.scale + 0.1f);
  EXPECT_LE(shrunk.outlineScale, 1);
  EXPECT_LE(shrunk.size.x, full.x * 0.6f * 1.002f);
  EXPECT_FALSE(shrunk.overflows);
  EXPECT_EQ(TextLayout::Fit("Бесплатно", outlined, full).outlineScale, 1);
}

}  // namespace
}  // namespace pelmora
