/*
 * Tests the stack of popup boxes and the waiting overlay. Open builds a bare box and shows it,
 * which puts it on the stack. The tests then read its canvas order to learn its place. Actions
 * made by Note append a letter to `journal`, so one string shows which actions ran and in what
 * order.
 */
#include "engine/graphics/canvas.h"
#include "engine/notices/event_bus.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/util/event_id.h"
#include "shell/popups/box_controller.h"
#include "shell/popups/box_view.h"
#include "shell/popups/confirm_box.h"
#include "shell/popups/waiting_box.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

struct PopupStack : EngineTest {
  static BaseBox& Open(Layer layer = Layer::Popup) {
    Node& root = AsPopupRoot(Node::MakeRoot("box"), layer);
    auto& box = root.Add<BaseBox>(BoxFrame{.mainPanel = root.AddChild("panel")});
    box.Show();
    return box;
  }
  static Sorting SortingOf(const BaseBox& box) { return box.GetNode().Get<Canvas>()->GetSorting(); }

  Action Note(char mark) {
    return {Owner::Forever(), [this, mark] { journal += mark; }};
  }

  std::string journal;
};

TEST_F(PopupStack, ClosingTakesThatVeryBoxOffAndOnlyOnce) {
  EventBus::Listen(EventID::CLOSE_POPUP, {Owner::Forever(), Note('n')});
  BaseBox& oldest = Open();
  BaseBox& middle = Open();
  BaseBox& newest = Open();
  // Boxes lie 40 apart, so the three stand at 20, 60 and 100. Once the middle one is gone, the
  // newest moves down to 60.
  EXPECT_EQ(SortingOf(newest).order, 100);

  middle.isPostEventPopupClose = true;
  middle.Close();
  // The second call must neither send the notice again nor take another box off the stack.
  middle.Close();
  EXPECT_EQ(journal, "n");
  EXPECT_EQ(SortingOf(oldest).order, 20);
  EXPECT_EQ(SortingOf(newest).order, 60);
}

TEST_F(PopupStack, ABoxOpenedFromOneOnAHigherLayerLiesAboveIt) {
  const BaseBox& high = Open(Layer::TutHand);
  EXPECT_GT(SortingOf(Open()), SortingOf(high));
}

TEST_F(PopupStack, CloseActionsWaitForTheExitUnlessTheBoxIsShownAgain) {
  BaseBox& box = Open();
  box.OnCloseBox = Note('a');
  box.OnCloseBoxSystem = Note('b');
  box.WaitCloseDoneToStartAction(Note('c'));
  // The first action given is kept and this one is dropped, so no x appears in the journal.
  box.WaitCloseDoneToStartAction(Note('x'));
  Pass(0.3);
  EXPECT_EQ(journal, "");

  // Showing the box during its exit runs the waiting actions at once. The unfinished exit must not
  // close the box later, which the pass of 1 second checks.
  box.Show();
  EXPECT_EQ(journal, "abc");
  Pass(1);
  EXPECT_TRUE(box.IsOpen());
  EXPECT_TRUE(BoxController::Instance().IsShowingPopup());
}

TEST_F(PopupStack, CloseActionsRunAtSceneUnloadButOpenNothing) {
  Scenes::Register("next", [] {});
  // The action tries to open another box while the scene unloads, and notes whether that box is
  // open.
  Open().OnCloseBox = {Owner::Forever(), [this] { journal += ConfirmBox::Setup().IsOpen() ? "open" : "shut"; }};
  Scenes::Load("next");
  Step();
  EXPECT_EQ(journal, "shut");
  EXPECT_TRUE(BoxController::Instance().IsEmptyStackBox());
  EXPECT_FALSE(World::FindFirst<BaseBox>());
}

TEST_F(PopupStack, TheOverlayStaysForEveryOpenRequestAndItsCountNeverGoesNegative) {
  WaitingBox& overlay = WaitingBox::Setup();
  // Hiding with nothing shown must leave the count at 0. At -1, the two requests below would bring
  // it only to 1, and a single hide would end the overlay too early.
  overlay.HideQueue();
  overlay.ShowQueue();
  overlay.ShowQueue();
  overlay.HideQueue();
  // HideWaiting does not count as a HideQueue: one open request remains, so the overlay stays.
  overlay.HideWaiting();
  EXPECT_TRUE(overlay.IsRunning());
  overlay.HideQueue();
  EXPECT_FALSE(overlay.IsRunning());
}

TEST_F(PopupStack, TheOverlayTimesOutInRealTimeWithOnlyItsLatestAction) {
  FrameTime::SetScale(0);
  WaitingBox& overlay = WaitingBox::Setup();
  overlay.ShowWaiting(1.0f, Note('a'));
  Pass(1.1);
  EXPECT_FALSE(overlay.IsRunning());

  overlay.ShowWaiting(1.0f, Note('x'));
  // This call replaces both the time limit and the action of the one before. The default limit
  // ends between 39 and 41 seconds, and the x is not noted.
  overlay.ShowWaiting();
  Pass(39);
  EXPECT_TRUE(overlay.IsRunning());
  Pass(2);
  EXPECT_FALSE(overlay.IsRunning());
  EXPECT_EQ(journal, "a");
}

}  // namespace
}  // namespace pelmora
