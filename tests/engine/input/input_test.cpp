/*
 * Sends presses, slides, releases and keys through the input queue and checks which control hears
 * them, and in what order. The buttons write each event into one string, which a test reads and
 * empties between steps, so order and absence are both checked. Most taps turn on what lies over
 * what: siblings, canvas layers, groups and masks.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/rect_mask.h"
#include "engine/input/touch_area.h"
#include "engine/ui/toggle.h"
#include "support/canvas_test.h"

namespace pelmora {
namespace {

class InputTest : public CanvasTest {
 protected:
  Button& AddButton(Node& parent, const std::string& name, Vec2 at = {}) {
    Button& button = parent.AddChild(name, {.at = at, .size = {200, 200}}).Add<Button>();
    button.pressed.Listen({&button, [this, name] { heard += name + " down,"; }});
    button.released.Listen({&button, [this, name] { heard += name + " up,"; }});
    button.clicked.Listen({&button, [this, name] { heard += name + " click,"; }});
    return button;
  }
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
};

TEST_F(InputTest, APressAndItsReleaseNeverShareAFrame) {
  AddButton(canvas, "a");
  Input::QueuePress(InWindow({}));
  // Both are queued before the first frame, yet the release waits for the second, so code that
  // asks once a frame still sees the button down.
  Input::QueueRelease(InWindow({}));
  Step();
  EXPECT_EQ(Heard(), "a down,");
  EXPECT_TRUE(Input::WentDown() && Input::IsDown());
  Step();
  EXPECT_EQ(Heard(), "a up,a click,");
  EXPECT_TRUE(Input::WentUp() && !Input::IsDown());
}

TEST_F(InputTest, TheReleaseGoesToWhatWasPressedAndClicksOnlyOverIt) {
  AddButton(canvas, "a");
  AddButton(canvas, "b", {300, 0});
  PressAt({});
  SlideTo({300, 0});
  Lift();
  EXPECT_EQ(Heard(), "a down,a up,");

  PressAt({});
  // Losing the focus releases the button without a click, though the finger never left it.
  runtime.SetFocus(false);
  Step();
  EXPECT_EQ(Heard(), "a down,a up,");
}

TEST_F(InputTest, TheTopmostGraphicTakesTheTapAndPassesItUpItsOwnBranch) {
  Button& raised = AddButton(canvas, "raised");
  // The ear lies outside its parent's own 200 by 200 area and has no button, so a tap on it must
  // climb to the parent.
  raised.GetNode().AddChild("ear", {.at = {300, 0}, .size = {50, 50}}).Add<TouchArea>();
  AddButton(canvas, "later");
  TapAt({});
  EXPECT_EQ(Heard(), "later down,later up,later click,");

  raised.GetNode().Add<Canvas>(Sorting{Layer::Popup});
  for (const Vec2 point : {Vec2(), Vec2(300, 0)}) {
    TapAt(point);
    EXPECT_EQ(Heard(), "raised down,raised up,raised click,");
  }
}

TEST_F(InputTest, AlphaInteractableBlockingAndMasksAreSeparate) {
  AddButton(canvas, "under");
  Node& box = canvas.AddChild("box", {.size = {50, 50}});
  auto& group = box.Add<CanvasGroup>();
  Button& over = AddButton(box, "over");
  const auto clickedAt = [this](Vec2 point) {
    TapAt(point);
    const std::string all = Heard();
    // "over down,over up,over click," gives "over"; with nothing heard, find returns npos and the
    // result is empty.
    return all.substr(0, all.find(' '));
  };

  group.SetAlpha(0);
  EXPECT_EQ(clickedAt({}), "over");
  // A button that cannot be used still stops the tap, so the one beneath stays silent too.
  over.SetInteractable(false);
  EXPECT_EQ(clickedAt({}), "");
  over.SetInteractable(true);
  group.SetInteractable(false);
  EXPECT_EQ(clickedAt({}), "");
  group.SetBlocksTaps(false);
  EXPECT_EQ(clickedAt({}), "under");
  group.SetBlocksTaps(true);
  box.Add<RectMask>();
  // The point is inside both 200-wide buttons but outside the 50-wide box. The group blocks taps
  // again, so without the mask nothing would be heard.
  EXPECT_EQ(clickedAt({80, 0}), "under");
}

TEST_F(InputTest, AButtonThatGoesAwayUnderTheFingerIsReleasedAndNotClicked) {
  const std::vector<std::function<void(Button&)>> ways = {[](Button& button) { button.SetActive(false); },
                                                          [](Button& button) { button.SetInteractable(false); },
                                                          [](Button& button) { button.GetNode().Destroy(); }};
  for (const auto& goAway : ways) {
    Button& button = AddButton(canvas, "a");
    PressAt({});
    goAway(button);
    Step();
    Lift();
    // The release is heard once, even from a destroyed button, and lifting the finger afterwards
    // adds nothing.
    EXPECT_EQ(Heard(), "a down,a up,");
  }
}

TEST_F(InputTest, AToggleFlipsWithEachClick) {
  auto& toggle = canvas.Add<Toggle>(true);
  toggle.changed.Listen({&toggle, [this](bool isOn) { heard += isOn ? "on," : "off,"; }});
  // Setting the value it already has reports no change, so the first word heard comes from the
  // first tap.
  toggle.SetOn(true);
  TapAt({});
  TapAt({});
  EXPECT_EQ(Heard(), "off,on,");
}

TEST_F(InputTest, AKeyIsPressedForOneFrame) {
  Input::QueueKey("Escape");
  Step();
  EXPECT_TRUE(Input::WasKeyPressed(key::kBack));
  Step();
  EXPECT_FALSE(Input::WasKeyPressed(key::kBack));
}

}  // namespace
}  // namespace pelmora
