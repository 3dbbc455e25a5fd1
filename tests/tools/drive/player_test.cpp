/*
 * Plays driver scripts against small hand-built node trees and checks what was tapped, what was
 * printed and with which message a command fails. The fixture puts one UI canvas on stage; its
 * buttons note their clicks in a shared list, in order, and a helper turns a script's exception
 * into text that can be matched. The tests cover taps, failure messages, printed sounds and trees,
 * the random "monkey" taps, and the checks that a shot makes of the screen.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/touch_area.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class PlayerTest : public GameTest {
 protected:
  // The member initialisers below run before this body, so the root node already exists here.
  PlayerTest() { Canvas::AddTo(canvas, {Layer::UI}); }

  Node& AddButton(Node& parent, const std::string& name, Vec2 at = {}) {
    Node& node = parent.AddChild(name, {.at = at, .size = {200, 200}});
    node.Add<Button>().clicked.Listen({node, [this, &node] { clicked.push_back(&node); }});
    return node;
  }
  // A script that passes gives "no failure", so that passing and failing scripts can stand in one
  // table of expected texts.
  std::string FailureOf(const std::string& script) {
    try {
      Play(script);
    } catch (const std::exception& failure) {
      return failure.what();
    }
    return "no failure";
  }

  Node& canvas = Node::MakeRoot("canvas");
  std::vector<Node*> clicked;
};

TEST_F(PlayerTest, TapWaitsForItsTargetAndScrollsToIt) {
  // The path "box/ok" has to skip the panel between the two names, and must not settle for the
  // other "ok", which lies directly on the canvas. The right one starts outside the canvas and
  // arrives after a delay of 1 s and a move of 0.5 s, so the tap has to wait.
  Node& late = AddButton(canvas.AddChild("box").AddChild("panel"), "ok", {2000, 700});
  AddButton(canvas, "ok", {-300, 700});
  late.Tween().MoveX(0, 0.5f).Delay(1);
  Node& rows = ScrollView::AddTo(canvas.AddChild("list", {.size = {600, 600}})).Content();
  rows.Add<ColumnLayout>(LayoutOptions{.fitsContent = true});
  // Rows of 200 in a view of 600: row[15], counted from 0, lies below fifteen others and is out of
  // view until the tap scrolls to it.
  for (int row = 0; row < 20; ++row) AddButton(rows, "row");

  Play("tap box/ok \n expect hidden row[15] \n tap row[15] \n expect visible row[15]");
  EXPECT_THAT(clicked, testing::ElementsAre(&late, &rows.Child(15)));
}

TEST_F(PlayerTest, AFailureNamesTheLineAndWhatWasFound) {
  AddButton(canvas, "ok").AddChild("label").Add<Label>("Rank #1");
  // Added after the button and stretched over the canvas, the shade lies on top and takes every
  // tap; hence the failures of "tap ok" and "monkey 1", and the empty list of clicks at the end.
  canvas.AddChild("shade").Stretch().Add<TouchArea>();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"# a comment\ntap ok", ":2: tap ok\n  canvas/shade would take the tap"},
      {"tap nothing", "no active node"},
      {"expect text ok \"Rank #1\" # quoted", "no failure"},
      {"until text ok Rank 2", "the text is \"Rank #1\""},
      {"expect hidden ok", "canvas/ok is visible"},
      {"pref a text {\"b\": 1}\nexpect pref a {\"b\": 1}\nexpect absent a", ":3: expect absent a"},
      {"expect event never_sent", "no such event"},
      {"wait soon", "not a number"},
      {"wait 1 2", "too much"},
      {"dance", "there is no command \"dance\""},
      {"include missing.play", "cannot read"},
      {"monkey 1", "on top is canvas/shade"},
  };
  for (const auto& [script, failure] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(failure)) << script;
  EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(PlayerTest, TheSoundsArePrintedOldestFirstWithTheirVolumes) {
  const auto printed = [this] {
    testing::internal::CaptureStdout();
    Play("print sounds");
    return testing::internal::GetCapturedStdout();
  };
  // Whatever was played before the test stays at the head of the list, so the new lines are
  // expected after it. A sound at volume 0 is listed like the others.
  const std::string before = printed();
  Audio::Played().Post("whoosh", 1);
  Audio::Played().Post("chime", 0.5f);
  Audio::Played().Post("whoosh", 0);
  EXPECT_EQ(printed(), before + "whoosh 1\nchime 0.5\nwhoosh 0\n");
}

TEST_F(PlayerTest, AnExceptionInTheGameFailsTheCommand) {
  // The button sits at the canvas's centre, which is pixel 270,480 of a window of 540x960.
  AddButton(canvas, "ok").Get<Button>()->clicked.Listen({canvas, [] { throw std::runtime_error("broken"); }});
  EXPECT_THAT(FailureOf("tap 270 480"), HasSubstr("broken"));
}

TEST_F(PlayerTest, TheMonkeySpendsItsTapsOnWhatReacts) {
  Node& left = AddButton(canvas, "left", {-300, 0});
  Node& right = AddButton(canvas, "right", {300, 0});
  // It lies between the two others but cannot be pressed. Twenty clicks from twenty taps show that
  // none was wasted on it or on empty canvas.
  AddButton(canvas, "greyed").Get<Button>()->SetInteractable(false);
  Play("monkey 20");
  EXPECT_THAT(clicked, AllOf(testing::SizeIs(20), testing::Contains(&left), testing::Contains(&right)));
}

TEST_F(PlayerTest, TheTreePointsOutSmallTargetsAndOverflowingLabels) {
  AddButton(canvas, "tiny").SetSize({80, 120}).Add<Label>("Far too long for this", TextStyle{.shrink = false});
  AddButton(canvas, "away", {5000, 0});
  testing::internal::CaptureStdout();
  Play("print tree");
  // Printed in window pixels, half the canvas's units: 80x120 becomes 40x60, and centred in
  // 540x960 its corner is at 250,450. The button at 5000 lies outside the window and is left out.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "canvas 0,0 540x960\n  tiny 250,450 40x60 \"Far too long for this\" OVERFLOWS taps SMALL\n");
}

TEST_F(PlayerTest, AShotFailsOnWhatAPlayerWouldMindEvenWhenNoPictureIsTaken) {
  Node& tiny = AddButton(canvas, "tiny").SetSize({80, 120});
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("canvas/tiny is too small"));
  // The child's touch area widens the target from 80 to 100 units, which is enough, though the
  // button itself stays as small.
  tiny.AddChild("touch", {.size = {100, 120}}).Add<TouchArea>();
  EXPECT_EQ(FailureOf("shot a.png"), "no failure");

  Label& label = canvas.AddChild("label", {.size = {400, 100}}).Add<Label>("s_ok", TextStyle{.shrink = false});
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("shows the key s_ok"));
  label.SetText("Far too long for the room that it has");
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("overflows canvas/label"));
}

// A caret across a hint, a notice across a button's text: what is drawn above a text and is none of its own hides it.
TEST_F(PlayerTest, AShotFailsOnATextThatANeighbourCovers) {
  Node& field = canvas.AddChild("field", {.size = {600, 100}});
  field.Add<Image>();
  Node& hint = field.AddChild("hint", {.size = {600, 100}});
  hint.Add<Label>("Tap to type", TextStyle{.color = kBlack});
  Node& caret = field.AddChild("caret", {.size = {8, 60}});
  Image& ink = caret.Add<Image>(Sprite(), kBlack);
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("\"Tap to type\" of canvas/field/hint lies under canvas/field/caret"));
  testing::internal::CaptureStdout();
  Play("print tree field");
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("\"Tap to type\" COVERED by canvas/field/caret"));

  // The steps build on each other: the second moves the caret back to the middle and makes it
  // faint, and the third makes it opaque again but a child of the hint, so that only its parent
  // excuses it. At 270 it is still inside the hint, which reaches to 300, but past the letters.
  const std::vector<std::pair<std::string, std::function<void()>>> harmless = {
      {"beside the letters, within the label's rectangle", [&] { caret.SetPosition({270, 0}); }},
      {"too faint to hide them", [&] { caret.SetPosition({}), ink.SetAlpha(0.3f); }},
      {"the label's own", [&] { ink.SetAlpha(1), caret.SetParent(&hint, false); }},
  };
  for (const auto& [what, move] : harmless) {
    move();
    EXPECT_EQ(FailureOf("shot a.png"), "no failure") << what;
  }

  // Beneath a popup's shade the screen is meant to be covered; the popup's own texts are held to it.
  caret.SetParent(&field, false);
  // The caret is back over the hint, which failed the shot before; the popup's shade above both
  // now excuses it.
  Node& popup = canvas.AddChild("popup");
  popup.AddChild("shade", {.size = {1080, 1920}}).Add<Image>(Sprite(), Color{0, 0, 0, 0.6f});
  EXPECT_EQ(FailureOf("shot a.png"), "no failure");
  popup.AddChild("prompt", {.at = {0, 400}, .size = {800, 100}}).Add<Label>("Please enter your name");
  popup.AddChild("refused", {.at = {0, 410}, .size = {800, 100}}).Add<Label>("Name already taken");
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("of canvas/popup/prompt lies under canvas/popup/refused"));
  // Boxes 100 high and 50 apart still overlap by half, so it is the letters and not the rectangles
  // that must stay clear.
  popup.Find("refused")->SetPosition({0, 450});
  EXPECT_EQ(FailureOf("shot a.png"), "no failure");

  // A text may lie on a neighbour's field or off it, but not across its edge, unless on a plate of its own.
  popup.AddChild("name", {.at = {0, -300}, .size = {600, 100}}).Add<Image>();
  // The field reaches from -350 to -250, so a notice centred on -250 has the field's edge running
  // through its letters.
  Node& notice = popup.AddChild("notice", {.at = {0, -250}, .size = {800, 100}});
  notice.Add<Label>("Name already taken");
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("of canvas/popup/notice lies across the edge of canvas/popup/name"));
  Node& plate = popup.AddChild("plate", {.at = {0, -250}, .size = {800, 100}});
  plate.Add<Image>();
  // The popup's children are shade, prompt, refused, name, notice and plate, from 0 to 5. Index 4
  // puts the plate above the name field and just beneath the notice.
  plate.SetSiblingIndex(4);
  EXPECT_EQ(FailureOf("shot a.png"), "no failure");
}

}  // namespace
}  // namespace pelmora
