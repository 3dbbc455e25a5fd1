#include "engine/graphics/canvas.h"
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
  PlayerTest() { Canvas::AddTo(canvas, {Layer::UI}); }

  Node& AddButton(Node& parent, const std::string& name, Vec2 at = {}) {
    Node& node = parent.AddChild(name, {.at = at, .size = {200, 200}});
    node.Add<Button>().clicked.Listen({node, [this, &node] { clicked.push_back(&node); }});
    return node;
  }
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
  Node& late = AddButton(canvas.AddChild("box").AddChild("panel"), "ok", {2000, 700});
  AddButton(canvas, "ok", {-300, 700});
  late.Tween().MoveX(0, 0.5f).Delay(1);
  Node& rows = ScrollView::AddTo(canvas.AddChild("list", {.size = {600, 600}})).Content();
  rows.Add<ColumnLayout>(LayoutOptions{.fitsContent = true});
  for (int row = 0; row < 20; ++row) AddButton(rows, "row");

  Play("tap box/ok \n expect hidden row[15] \n tap row[15] \n expect visible row[15]");
  EXPECT_THAT(clicked, testing::ElementsAre(&late, &rows.Child(15)));
}

TEST_F(PlayerTest, AFailureNamesTheLineAndWhatWasFound) {
  AddButton(canvas, "ok").AddChild("label").Add<Label>("Rank #1");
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

TEST_F(PlayerTest, AnExceptionInTheGameFailsTheCommand) {
  AddButton(canvas, "ok").Get<Button>()->clicked.Listen({canvas, [] { throw std::runtime_error("broken"); }});
  EXPECT_THAT(FailureOf("tap 270 480"), HasSubstr("broken"));
}

TEST_F(PlayerTest, TheMonkeySpendsItsTapsOnWhatReacts) {
  Node& left = AddButton(canvas, "left", {-300, 0});
  Node& right = AddButton(canvas, "right", {300, 0});
  AddButton(canvas, "greyed").Get<Button>()->SetInteractable(false);
  Play("monkey 20");
  EXPECT_THAT(clicked, AllOf(testing::SizeIs(20), testing::Contains(&left), testing::Contains(&right)));
}

TEST_F(PlayerTest, TheTreePointsOutSmallTargetsAndOverflowingLabels) {
  AddButton(canvas, "tiny").SetSize({80, 120}).Add<Label>("Far too long for this", TextStyle{.shrink = false});
  AddButton(canvas, "away", {5000, 0});
  testing::internal::CaptureStdout();
  Play("print tree");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "canvas 0,0 540x960\n  tiny 250,450 40x60 \"Far too long for this\" OVERFLOWS taps SMALL\n");
}

TEST_F(PlayerTest, AShotFailsOnWhatAPlayerWouldMindEvenWhenNoPictureIsTaken) {
  Node& tiny = AddButton(canvas, "tiny").SetSize({80, 120});
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("canvas/tiny is too small"));
  tiny.AddChild("touch", {.size = {100, 120}}).Add<TouchArea>();
  EXPECT_EQ(FailureOf("shot a.png"), "no failure");

  Label& label = canvas.AddChild("label", {.size = {400, 100}}).Add<Label>("s_ok", TextStyle{.shrink = false});
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("shows the key s_ok"));
  label.SetText("Far too long for the room that it has");
  EXPECT_THAT(FailureOf("shot a.png"), HasSubstr("overflows canvas/label"));
}

}  // namespace
}  // namespace pelmora
