/*
 * Puts small widgets on bare nodes or canvases, without the whole game, and lets time pass to
 * check their texts, positions and callbacks. The event widgets share a counting action that shows
 * whether a callback came once, twice or not at all. The other tests compare positions and scales
 * with values worked out beforehand.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "shell/widgets/base_button_event.h"
#include "shell/widgets/info_chest_controller.h"
#include "shell/widgets/move_top_down.h"
#include "shell/widgets/object_move_path_animation.h"
#include "shell/widgets/requirement_ui.h"
#include "shell/widgets/screen_fit.h"
#include "skin/buttons.h"
#include "support/engine_test.h"
#include "support/reward_test.h"

namespace pelmora {
namespace {

class EventWidgets : public RewardTest {
 protected:
  static Node& MakeCanvas() { return Canvas::AddTo(Node::MakeRoot("canvas"), {Layer::Overlay}).GetNode(); }

  int calls = 0;
  Action countCall{Owner::Forever(), [this] { ++calls; }};
};

class CountingButton : public BaseButtonEvent {
 public:
  using BaseButtonEvent::BaseButtonEvent;
  // The base method runs first, so the button behaves as usual and is only counted in addition.
  void OnCoolDownDone() override {
    BaseButtonEvent::OnCoolDownDone();
    ++ends;
  }

  int ends = 0;
};

TEST_F(EventWidgets, AnEventButtonEndsItsCountdownOnceAndActsOncePerTap) {
  Button& icon = skin::SideIcon(MakeCanvas(), "event", {.icon = "icon/gift"});
  auto& button = icon.GetNode().Add<CountingButton>(BaseButtonEvent::LinksOf(icon));
  // A time below zero is already over: the button shows its claim text at once, and no end is
  // counted because no countdown ran.
  button.Init({.timeLife = -1000, .titleIconShow = "s_claim"}, countCall, false);
  Play("wait 1\n expect text event/label Claim");
  EXPECT_EQ(button.ends, 0);

  // The same button is set up again. After half a second 2.5 seconds are left, shown as 00:00:02,
  // so the fraction is dropped.
  button.Init({.timeLife = 3}, countCall, false);
  Play("wait 0.5\n expect text event/label 00:00:02\n wait 4\n tap event");
  EXPECT_EQ(button.ends, 1);
  // countCall was handed over in both Init calls, yet one tap must run it once.
  EXPECT_EQ(calls, 1);
}

TEST_F(EventWidgets, AGoalLeavesOnceAndOnlyForItsOwnKind) {
  RequirementUI& goal = MakeRequirementUI(MakeCanvas());
  goal.onGone = countCall;
  goal.Init(3, "icon/egg", 6);
  // The goal is of kind 3 and needs 6. Adding to kind 4 and completing it must leave both the
  // number and the widget alone.
  goal.AddRequire(4, 1);
  goal.CompleteRequire(4);
  Play("wait 1\n expect text requireTxt 6");

  goal.CompleteRequire(3);
  Pass(0.4);
  // The second completion comes 0.4 seconds after the first, and onGone must still be called only
  // once.
  goal.CompleteRequire(3);
  Play("wait 2\n expect hidden RequirementUI");
  EXPECT_EQ(calls, 1);
}

TEST_F(EventWidgets, TheChestTooltipSkipsUnknownRewardsAndGoesAtTheNextTouch) {
  InfoChestController& tooltip = MakeInfoChest(MakeCanvas(), {});
  // The gift type 40 has no known picture or text and gets no row. The 900 seconds are shown as
  // "15m".
  tooltip.Init({{GiftType::Coin, 20}, {GiftType{40}, 1}, {GiftType::Health, 900, 0, true}}, Layer::Overlay);
  tooltip.ShowInfo();
  // A second call while the tooltip is open must not add the rows again.
  tooltip.ShowInfo();
  EXPECT_THAT(Texts(tooltip, "valueTxt"), testing::ElementsAre("20", "15m"));
  Play("wait 1\n expect visible contentInfo\n tap 5 500\n wait 0.1\n expect hidden contentInfo");
}

using SmallWidgets = EngineTest;

TEST_F(SmallWidgets, TheCameraAndTheBackgroundFitTheScreensShape) {
  struct Case {
    Vec2 screen;
    float halfHeight;
    float backgroundScale;
  };
  // The camera keeps half a width of 6.21 in view: 6.21 * 2340 / 1080 is 13.455, and 6.21 * 960 /
  // 720 is 8.28. The background keeps its scale on the two narrow screens and grows only on the
  // widest.
  for (const Case& shape :
       {Case{{1080, 2340}, 13.455f, 1}, Case{{540, 960}, 11.04f, 1}, Case{{720, 960}, 8.28f, 1.3833f}}) {
    Screen::SetWindowSize(shape.screen);
    Node& node = Node::MakeRoot("background");
    node.Add<CameraFitWidth>();
    node.Add<BackgroundFitAll>();
    Step();
    EXPECT_NEAR(Camera::HalfHeight(), shape.halfHeight, 0.001);
    EXPECT_NEAR(node.Scale().x, shape.backgroundScale, 0.001);
  }
}

TEST_F(SmallWidgets, ABobStopsWhereItIsAndGoesOnFromThere) {
  Node& node = Node::MakeRoot("arrow");
  node.Add<MoveTopDown>();
  Pass(0.25);
  node.SetActive(false);
  Pass(1);
  EXPECT_NEAR(node.Position().y, 7.5, 0.4);
  node.SetActive(true);
  // Only active time counts: 0.25 seconds before the pause and 0.5 after it make 0.75, and the
  // second spent hidden adds nothing.
  Pass(0.5);
  EXPECT_NEAR(node.Position().y, 17.5, 0.4);
}

TEST_F(SmallWidgets, ABezierPathBendsTowardsItsControlsAndEndsOnItsFirstMarker) {
  std::vector<Ref<Node>> markers;
  // The first marker is the end of the path and the other two are its controls. From (0, 0), the
  // middle of the curve is 3/8 of each control plus 1/8 of the end: x = 3 + 1 = 4 and y = 1.5 +
  // 1.5 = 3.
  for (const Vec2 at : {Vec2(8, 0), Vec2(0, 4), Vec2(8, 4)})
    markers.emplace_back(Node::MakeRoot("marker").SetPosition(at));
  Node& node = Node::MakeRoot("bee");
  node.Add<ObjectMovePathAnimation>(markers,
                                    ObjectMovePathAnimation::Options{ObjectMovePathAnimation::PathType::CubicBezier});
  Pass(0.5);
  EXPECT_LT(Distance(node.Position(), {4, 3}), 0.3f);
  Pass(0.6);
  EXPECT_LT(Distance(node.Position(), {8, 0}), 0.001f);
}

}  // namespace
}  // namespace pelmora
