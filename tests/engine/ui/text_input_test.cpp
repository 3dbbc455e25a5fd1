/*
 * Types into a text field through the engine's input queue and checks its text, its hint and its
 * caret. A tap on the field gives it the keyboard; Return, a tap elsewhere or disabling the field
 * takes it away. While it has the keyboard, keys do not reach the game.
 */
#include "engine/ui/text_input.h"

#include "engine/graphics/label.h"
#include "support/canvas_test.h"

namespace pelmora {
namespace {

class TextInputTest : public CanvasTest {
 protected:
  // Members are built in this order, and the input comes last because it needs the label and the
  // placeholder.
  Node& field = canvas.AddChild("field", {.size = {400, 100}});
  Label& label = field.AddChild("label").Stretch().Add<Label>();
  Node& placeholder = field.AddChild("placeholder");
  TextInput& input = field.Add<TextInput>(label, &placeholder);
};

TEST_F(TextInputTest, EditsWholeCharactersUpToItsLimit) {
  std::string submitted;
  input.submitted.Listen({&input, [&](const std::string& text) { submitted = text; }});
  input.SetCharacterLimit(4);
  TapAt({});
  EXPECT_TRUE(placeholder.IsActive());

  Input::QueueText("Zo\në日本");
  Input::QueueKey("Backspace");
  Input::QueueText("語!");
  Input::QueueKey("Return");
  Input::QueueKey("Backspace");
  // One step takes the whole queue in order. The line break is dropped and 本 exceeds the limit of
  // 4; Backspace removes 日 as a whole, 語 takes its place and ! no longer fits. Return ends the
  // editing, so the last Backspace changes nothing.
  Step();
  EXPECT_EQ(submitted, "Zoë語");
  EXPECT_EQ(label.Text(), "Zoë語");
  EXPECT_FALSE(placeholder.IsActive());
}

TEST_F(TextInputTest, KeepsKeysFromTheGameOnlyWhileItHasTheKeyboard) {
  const auto gameHearsKey = [this] {
    Input::QueueKey("W");
    Step();
    // The answer holds for the frame just stepped. The key is queued as W and asked for as w, so
    // case does not count.
    return Input::WasKeyPressed("w");
  };
  TapAt({});
  EXPECT_FALSE(gameHearsKey());
  TapAt({0, 500});
  EXPECT_TRUE(gameHearsKey());
  // A key event alone enters no text, so the field is still empty and shows its hint.
  EXPECT_TRUE(placeholder.IsActive());
  TapAt({});
  field.SetActive(false);
  EXPECT_TRUE(gameHearsKey());
}

// While the field is empty its hint stays beside the caret, which blinks just before the hint's first letter.
TEST_F(TextInputTest, TheCaretStandsBeforeTheHintNotThroughIt) {
  const Label& hint = placeholder.Stretch().Add<Label>("Tap to type");
  TapAt({});
  Step();
  const Node& caret = *label.GetNode().Find("caret");
  ASSERT_TRUE(caret.IsActive());
  // The hint is centred, so it starts half its drawn width left of the middle. The drawn size is
  // in the hint's own units, and the x axis of its transform scales it to the world's.
  const float hintStart =
      hint.GetNode().WorldRect().Centre().x - hint.DrawnSize().x / 2 * hint.GetNode().ToWorld().xAxis.x;
  EXPECT_LE(caret.WorldRect().max.x, hintStart);
  EXPECT_GT(caret.WorldRect().min.x, field.WorldRect().min.x);
}

// A field of several lines, as a level's text fills, goes on after the last letter of its last line.
TEST_F(TextInputTest, TheCaretFollowsTheLastLineOfAFieldThatWraps) {
  field.SetSize({400, 300});
  // Without shrinking, the long text has to wrap, which gives the several lines this test needs.
  label.SetStyle(
      {.size = 30, .align = TextAlign::Left, .verticalAlign = VerticalAlign::Top, .wrap = true, .shrink = false});
  TapAt({});
  Input::QueueText("{\"lvScale\":{\"x\":1.25,\"y\":1.25},\"listTilePosition\":[{\"x\":-1.4,\"y\":1.4,\"w\":2}]}");
  Step(2);
  const Node& caret = *label.GetNode().Find("caret");
  ASSERT_TRUE(caret.IsActive());
  const std::vector<Rect> lines = label.LetterBands(label.GetNode().LocalRect());
  ASSERT_GT(lines.size(), 1);
  // The bands, one for each line, are in the label's coordinates, as is the caret's position under
  // it, so the two compare directly.
  EXPECT_NEAR(caret.LocalPosition().y, lines.back().Centre().y, 1);
  EXPECT_GT(caret.LocalPosition().x, lines.back().max.x);
  EXPECT_LT(caret.LocalPosition().x, lines.back().max.x + 10);
}

}  // namespace
}  // namespace pelmora
