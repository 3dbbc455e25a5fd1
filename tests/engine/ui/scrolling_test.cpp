/*
 * Drives scroll views, pages and a recycling list with simulated presses, slides and wheel turns,
 * then reads the offset they come to rest at. Swipes begin at the canvas's centre, over the
 * viewport, and their number of frames sets the finger's speed. That speed decides how far a list
 * glides and whether a page turns.
 */
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "engine/ui/recycling_list.h"
#include "support/canvas_test.h"

namespace pelmora {
namespace {

class ScrollingTest : public CanvasTest {
 protected:
  // Content of 5000 in a viewport of 1000 leaves offsets from 0 to 4000.
  static ScrollView& AddList(Node& parent) {
    ScrollView& list = ScrollView::AddTo(parent);
    list.Content().SetSize({1000, 5000});
    return list;
  }
  void Swipe(Vec2 to, int frames) {
    PressAt({});
    SlideTo(to, frames);
    Lift();
  }

  Node& viewport = canvas.AddChild("viewport", {.size = {1000, 1000}});
};

TEST_F(ScrollingTest, ADragTakesThePressFromAButtonButASlipDoesNot) {
  ScrollView& list = AddList(viewport);
  auto& button = list.Content().AddChild("button").Stretch().Add<Button>();
  int clicks = 0;
  button.clicked.Listen({&button, [&] { ++clicks; }});

  // Fifteen units are too few for a drag, so the press stays with the button and counts as a
  // click.
  Swipe({0, 15}, 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.Offset(), 0);

  PressAt({});
  // The first 50 units only make the press a drag; the list follows from there, so 350 - 50 = 300.
  SlideTo({0, 50});
  SlideTo({0, 350}, 5);
  EXPECT_FALSE(button.IsPressed());
  Pass(0.5);
  Lift();
  Pass(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(list.Offset(), 300, 1) << "a finger that rested leaves no glide";
}

TEST_F(ScrollingTest, ItGlidesOnAndSpringsBackFromBothEnds) {
  ScrollView& list = AddList(viewport);
  Swipe({0, -400}, 10);
  // Past the end the content follows less than the finger's 400 units.
  EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  Pass(2);
  EXPECT_NEAR(list.Offset(), 0, 0.5);

  Swipe({0, 400}, 10);
  Pass(4);
  EXPECT_GT(list.Offset(), 800);
  EXPECT_EQ(list.Velocity(), 0);

  Swipe({0, 400}, 10);
  TapAt({});
  EXPECT_EQ(list.Velocity(), 0) << "a touch catches it";

  list.SetNormalizedPosition(0.95f);
  Swipe({0, 400}, 4);
  Pass(2);
  EXPECT_NEAR(list.Offset(), 4000, 0.5);
}

TEST_F(ScrollingTest, TheWheelAndScrollToChildStopAtTheEnds) {
  ScrollView& list = AddList(viewport);
  Input::QueueWheel(InWindow({}), 3);
  // The three notches upwards stop at the top and are not saved up, so one notch down moves the
  // list at once.
  Input::QueueWheel(InWindow({}), -1);
  Step();
  EXPECT_NEAR(list.Offset(), 200, 0.5);

  // With a scale of 0, distances measured in the world would all vanish, so scrolling to a child
  // must reckon in the content's own units.
  viewport.SetScale(0);
  Node& child = list.Content().AddChild("child", {.at = {0, -3000}, .anchor = anchor::kTop});
  list.ScrollToChild(child);
  // The child comes to the middle: 3000 - 500. For the one at 4900 that would be 4400, which is
  // cut to 4000.
  EXPECT_NEAR(list.Offset(), 2500, 0.5);
  list.ScrollToChild(child.SetY(-4900), 0.2f);
  Pass(0.3);
  EXPECT_NEAR(list.Offset(), 4000, 0.5);
}

TEST_F(ScrollingTest, PagesSnapAndLeaveUprightDragsToTheListWithin) {
  PageView& pages = PageView::AddTo(viewport, 1);
  pages.AddPage("first");
  ScrollView& list = AddList(pages.AddPage("second"));
  Node& third = pages.AddPage("third");
  std::vector<int> settled;
  pages.settled.Listen({&pages, [&](int page) { settled.push_back(page); }});
  Step();

  Swipe({60, 300}, 10);
  EXPECT_GT(list.Offset(), 200);
  // A fifth of a page's width, covered slowly, does not turn the page; the same way in 5 frames
  // does.
  Swipe({-200, 0}, 120);
  Pass(1);
  Swipe({-200, 20}, 5);
  Pass(1);
  EXPECT_THAT(settled, testing::ElementsAre(1, 2));
  EXPECT_NEAR(third.WorldPosition().x, 0, 0.01);

  // With its scroller disabled a swipe moves nothing, but GoToPage still works.
  pages.Scroller().SetEnabled(false);
  Swipe({400, 0}, 5);
  pages.GoToPage(0);
  Pass(1);
  EXPECT_THAT(settled, testing::ElementsAre(1, 2, 0));
}

TEST_F(ScrollingTest, ALongListNeedsOnlyTheCellsInSight) {
  auto& list = RecyclingList::AddTo(viewport, Template("cell", [](Node& cell) { cell.SetSize({900, 90}); }), 100);
  list.rowShown.Listen({&list, [](Node& cell, int row) { cell.SetName(std::to_string(row)); }});
  list.Reload(1000);
  list.ScrollToRow(500);
  Step();
  // Ten rows of 100 fill the viewport and an eleventh may show in part, so few cells serve a
  // thousand rows.
  EXPECT_LE(list.Scroller().Content().ChildCount(), 13);
  ASSERT_TRUE(viewport.Find("495") && viewport.Find("500") && viewport.Find("505"));
  EXPECT_NEAR(viewport.Find("500")->WorldPosition().y, 0, 0.01);

  list.Reload(2);
  // Cells without a row are kept but made inactive, and the offset returns to 0 as two rows fit in
  // sight.
  EXPECT_EQ(std::ranges::count_if(list.Scroller().Content().Children(), &Node::IsActive), 2);
  EXPECT_NEAR(list.Scroller().Offset(), 0, 0.5);
}

}  // namespace
}  // namespace pelmora
