/*
 * Checks how a label fits its text into its node's size, by shrinking and by wrapping, and what
 * the fonts make of single letters and odd bytes. Layout is judged by measured sizes, and shaping
 * by the glyphs that Fonts::Shape returns, without any drawing.
 */
#include "engine/graphics/label.h"

#include "engine/graphics/text/fonts.h"
#include "engine/text/text_table.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

class LabelTest : public EngineTest {
 protected:
  static Label& Make(std::string_view text, Vec2 size, const TextStyle& style = {}) {
    return Node::MakeRoot("label").SetSize(size).Add<Label>(text, style);
  }
  // With no breaks allowed, the whole text is in the first line.
  static std::vector<ShapedLine::Glyph> Glyphs(const std::string& text) {
    return Fonts::Shape(text, FontWeight::Bold, Fonts::Breaks::None, 0).at(0).glyphs;
  }
};

TEST_F(LabelTest, ShrinksToFitAndTellsWhenThatIsTooMuch) {
  Label& label = Make("Einstellungen", {}, {.outlineWidth = 4});
  const Vec2 full = label.PreferredSize();
  for (const float share : {1.0f, 0.7f, 0.4f}) {
    label.GetNode().SetSize({full.x * share, full.y});
    // The text shrinks to the node's width even at 0.4, where it counts as overflowing. The 0.5
    // below only parts 0.7 from 0.4 and does not pin down the limit.
    EXPECT_NEAR(label.DrawnSize().x, full.x * share, 0.5f);
    EXPECT_EQ(label.Overflows(), share < 0.5f);
  }
  EXPECT_FALSE(label.SetText("OK").Overflows());
  EXPECT_TRUE(Make("Einstellungen", full * 0.7f, {.shrink = false}).Overflows());
}

TEST_F(LabelTest, WrapsEveryScriptAlikeOnACanvasAndInTheWorld) {
  for (const char* text : {"Tap three tiles of one kind to clear them", "แตะแผ่นที่เหมือนกันสามแผ่นเพื่อล้างออกจากกระดาน",
                           "同じタイルを三つ集めて消しましょう", "اضغط على ثلاث قطع متشابهة لإزالتها"}) {
    const Label& label = Make(text, {400, 110}, {.wrap = true});
    EXPECT_GT(label.PreferredSize().y, 96) << text;
    EXPECT_FALSE(label.Overflows()) << text;
    // The same box at a hundredth of the size; the widths agree only if the lines break at the
    // same places.
    const Label& tiny = Make(text, {4, 1.1f}, {.size = 0.48f, .wrap = true});
    EXPECT_NEAR(tiny.DrawnSize().x * 100, label.DrawnSize().x, 1) << text;
  }
}

// Only some languages ship words of their own that a wrap keeps whole; for the others there is nothing to complain of.
TEST_F(LabelTest, WrapsJapaneseInAnyLanguageWithoutAComplaint) {
  // Made before a language is selected, so that warnings from the selection are caught as well as
  // those from wrapping.
  const LogCapture trouble(Log::Level::Warning);
  for (const char* language : {"English", "Japanese", "Chinese"}) {
    TextTable::Select(language);
    EXPECT_GT(Make("同じタイルを三つ集めて消しましょう", {400, 110}, {.wrap = true}).PreferredSize().y, 96) << language;
  }
  EXPECT_THAT(trouble.Lines(), testing::IsEmpty());
}

TEST_F(LabelTest, TheFontsHoldTheLettersOfEveryLanguage) {
  for (const char* letter : {"ß", "œ", "ñ", "ã", "ğ", "İ", "ệ", "Ж", "ع", "ก", "关", "あ", "한"}) {
    EXPECT_EQ(Glyphs(letter).size(), 1) << letter;
  }
  // Glyphs come from left to right, so the alef, first in the text, is last here. It does not join
  // the letter after it and keeps the shape that it has alone.
  EXPECT_EQ(Glyphs("اد").back().index, Glyphs("ا").front().index) << "Arabic starts on the right";
}

TEST_F(LabelTest, MarkupAndBrokenBytesAreJustText) {
  EXPECT_EQ(Glyphs("<b>a</b>").size(), 8);
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  EXPECT_GT(Make(std::string("a\xFF\xC3\0b\xF0\x9F", 7), {}).PreferredSize().x, 0);
}

}  // namespace
}  // namespace pelmora
