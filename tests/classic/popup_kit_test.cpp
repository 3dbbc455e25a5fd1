/*
 * Takes a kit panel through showing and hiding, and kit buttons through a click and the wait that
 * follows it. Clicks are posted straight to the engine button on the same node, so no pointer
 * takes part. The buttons share one flag for the run, isClickAvaiable: a click lowers it, and the
 * end of the wait or the loss of the button raises it again. Step and Pass move time on between
 * the checks.
 */
#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace pelmora::classic {
namespace {

class PopupKitTest : public EngineTest {
 protected:
  void TearDown() override {
    // The flag outlives a single button, so a test that stops in mid-click must not leave it
    // lowered for the next test.
    SettingKQUIButton::ThisRun().isClickAvaiable = true;
    EngineTest::TearDown();
  }

  KQUIButton& MakeButton(const std::string& name) {
    Node& node = root.AddChild(name, {.size = {100, 100}});
    node.Add<Button>();
    return node.Add<KQUIButton>();
  }

  Node& root = Node::MakeRoot("root");
};

TEST_F(PopupKitTest, APanelShowsAndHidesThroughItsStatesAndTellsEachEnd) {
  KQUIView& view = root.AddChild("panel").Add<KQUIView>("PopIn", "PopOut");
  int shown = 0;
  int hidden = 0;
  view.ShowBehavior.onCallback_Completed.Listen({Owner::Forever(), [&] { ++shown; }});
  view.HideBehavior.onCallback_Completed.Listen({Owner::Forever(), [&] { ++hidden; }});
  view.ShowView();
  Step();
  EXPECT_TRUE(view.IsShowing());
  // A second call while the panel is still on its way in must not add a completion: shown ends at
  // 1, not 2.
  view.ShowView();
  Pass(1);
  EXPECT_TRUE(view.IsVisible());
  EXPECT_EQ(shown, 1);
  view.HideView();
  Step();
  EXPECT_TRUE(view.IsHiding());
  Pass(1);
  EXPECT_TRUE(view.IsHidden());
  EXPECT_FALSE(view.GetNode().IsActive());
  EXPECT_EQ(hidden, 1);
}

TEST_F(PopupKitTest, APanelWithoutAHideAnimationGoesAtOnceAndTellsNothing) {
  KQUIView& view = root.AddChild("panel").Add<KQUIView>("PopIn", "");
  int hidden = 0;
  view.HideBehavior.onCallback_Completed.Listen({Owner::Forever(), [&] { ++hidden; }});
  view.HideView();
  EXPECT_FALSE(view.GetNode().IsActive());
  // Only the node is switched off. The state never passes through hiding, so it still reads
  // visible, and no completion follows even a second later.
  EXPECT_TRUE(view.IsVisible());
  Pass(1);
  EXPECT_EQ(hidden, 0);
}

// A click blocks every kit button for the length of its animation, then tells that it has run.
TEST_F(PopupKitTest, AClickBlocksEveryButtonUntilItsAnimationHasRun) {
  KQUIButton& first = MakeButton("first");
  KQUIButton& second = MakeButton("second");
  int completed = 0;
  int others = 0;
  first.OnPointerClickCallBack_Completed.Listen({Owner::Forever(), [&] { ++completed; }});
  second.OnPointerClickCallBack_Start.Listen({Owner::Forever(), [&] { ++others; }});
  Step();
  first.Button().clicked.Post();
  EXPECT_FALSE(first.Interactable());
  EXPECT_FALSE(SettingKQUIButton::ThisRun().isClickAvaiable);
  // A blocked click is dropped, not kept for later: others reaches 1 only through the fresh click
  // after the wait.
  second.Button().clicked.Post();
  EXPECT_EQ(others, 0);
  Pass(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(first.Interactable());
  EXPECT_TRUE(SettingKQUIButton::ThisRun().isClickAvaiable);
  second.Button().clicked.Post();
  EXPECT_EQ(others, 1);
}

// Its popup may close at once, before the wait that would give the clicks back has run.
TEST_F(PopupKitTest, AButtonThatGoesAwayInItsWaitGivesTheClicksBack) {
  for (const bool isDestroyed : {false, true}) {
    KQUIButton& button = MakeButton(isDestroyed ? "destroyed" : "hidden");
    Step();
    button.Button().clicked.Post();
    ASSERT_FALSE(SettingKQUIButton::ThisRun().isClickAvaiable);
    if (isDestroyed) {
      button.GetNode().Destroy();
    } else {
      button.GetNode().SetActive(false);
      // The button's own block ends as soon as it is switched off, while the shared flag is
      // checked after a step. A destroyed button can no longer be asked, so this check belongs to
      // the hidden case alone.
      EXPECT_TRUE(button.Interactable());
    }
    Step();
    EXPECT_TRUE(SettingKQUIButton::ThisRun().isClickAvaiable) << (isDestroyed ? "destroyed" : "hidden");
  }
}

TEST_F(PopupKitTest, AButtonThatDoesNotUseClicksIgnoresThem) {
  KQUIButton& button = MakeButton("still");
  // With this off, a click neither posts its start nor lowers the shared flag, so the other
  // buttons stay usable.
  button.UseOnPointerClick = false;
  int started = 0;
  button.OnPointerClickCallBack_Start.Listen({Owner::Forever(), [&] { ++started; }});
  Step();
  button.Button().clicked.Post();
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(SettingKQUIButton::ThisRun().isClickAvaiable);
}

}  // namespace
}  // namespace pelmora::classic
