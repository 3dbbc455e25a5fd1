#include "engine/ui/layout.h"

#include "support/canvas_test.h"

namespace pelmora {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ARowCentresItsActiveChildrenUntilItIsDisabled) {
  auto& row = canvas.Add<RowLayout>(LayoutOptions{.spacing = 20});
  Node& background = canvas.AddChild("background", {.at = {5, 5}, .size = {900, 900}});
  background.Add<OutsideLayout>();
  Node& first = canvas.AddChild("first", {.size = {100, 50}});
  Node& second = canvas.AddChild("second", {.size = {200, 80}, .pivot = anchor::kBottomLeft});
  Step();
  EXPECT_EQ(first.LocalPosition(), Vec2(-110, 0));
  EXPECT_EQ(second.LocalPosition(), Vec2(-40, -40));
  EXPECT_EQ(background.Position(), Vec2(5, 5));

  second.SetActive(false);
  Step();
  EXPECT_EQ(first.LocalPosition(), Vec2(0, 0));

  row.SetEnabled(false);
  second.SetActive(true);
  Step();
  EXPECT_EQ(first.LocalPosition(), Vec2(0, 0));
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentInOnePass) {
  Node& column = canvas.AddChild("column", {.size = {400, 0}, .pivot = anchor::kTop});
  column.Add<ColumnLayout>(LayoutOptions{.padding = {.top = 30, .bottom = 10}, .fitsContent = true});
  Node& grid = column.AddChild("grid", {.size = {400, 0}});
  grid.Add<GridLayout>(2, LayoutOptions{.spacing = 10, .align = anchor::kTopLeft, .fitsContent = true});
  for (int i = 0; i < 3; ++i) grid.AddChild("cell", {.size = {100, 100}});
  Node& footer = column.AddChild("footer", {.size = {100, 40}});
  Step();

  EXPECT_EQ(column.Size(), Vec2(400, 290));
  EXPECT_EQ(grid.Child(1).LocalPosition(), Vec2(-40, 55));
  EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(-150, -55));
  EXPECT_EQ(footer.LocalPosition(), Vec2(0, -260));
}

}  // namespace
}  // namespace pelmora
