/*
 * Checks where layout components put child nodes after a step, for rows, columns and grids, nested
 * groups that grow with their content, and rows mirrored for right-to-left languages. The expected
 * numbers are in the parent's own coordinates, with y pointing up and a node's position being that
 * of its pivot. Changes made to children show only after the next step, so a step precedes each
 * group of checks.
 */
#include "engine/ui/layout.h"

#include "engine/graphics/label.h"
#include "engine/text/text_table.h"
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
  // The row is 100 + 20 + 200 = 320 wide and starts at -160, so the first centre lies at -110. The
  // second begins at -40 and has its pivot in the bottom left corner, hence -40 upwards too.
  EXPECT_EQ(first.LocalPosition(), Vec2(-110, 0));
  EXPECT_EQ(second.LocalPosition(), Vec2(-40, -40));
  EXPECT_EQ(background.Position(), Vec2(5, 5));

  second.SetActive(false);
  Step();
  EXPECT_EQ(first.LocalPosition(), Vec2(0, 0));

  row.SetEnabled(false);
  second.SetActive(true);
  Step();
  // A disabled row leaves its children where they are, so the second's return does not push the
  // first aside.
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

  // Three cells in two columns make two rows: 100 + 10 + 100 = 210. The column adds 30 above, the
  // footer's 40 and 10 below. The grid must be measured before the column, or its initial height
  // of 0 would count.
  EXPECT_EQ(column.Size(), Vec2(400, 290));
  EXPECT_EQ(grid.Child(1).LocalPosition(), Vec2(-40, 55));
  EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(-150, -55));
  // From the column's top: 30 of padding, 210 of grid and half the footer's 40.
  EXPECT_EQ(footer.LocalPosition(), Vec2(0, -260));
}

// Compares centres, so that the expected numbers do not depend on a node's pivot.
float CentreX(const Node& node) { return node.LocalPosition().x + node.LocalRect().Centre().x; }

// What reads from left to right in English reads from right to left in Arabic, and back when the language changes.
TEST_F(LayoutTest, RowsWithAReadingOrderRunFromTheRightInALanguageReadThatWay) {
  Node& days = canvas.AddChild("days", {.size = {600, 100}});
  days.Add<GridLayout>(2, LayoutOptions{.spacing = 20, .align = anchor::kTopLeft});
  for (int i = 0; i < 3; ++i) days.AddChild("day", {.size = {100, 100}});
  Node& setting = canvas.AddChild("setting", {.at = {0, -300}, .size = {600, 100}});
  Node& icon = setting.AddChild("icon", {.at = {50, 0}, .size = {80, 80}, .anchor = anchor::kLeft});
  Label& text = setting.AddChild("text", {.at = {-40, 0}, .size = {300, 80}})
                    .Add<Label>("Sound", TextStyle{.align = TextAlign::Left});
  Node& toggle = setting.AddChild("toggle", {.at = {-100, 0}, .size = {120, 60}, .anchor = anchor::kRight});
  setting.Add<MirroredForReading>();

  struct Reading {
    const char* language;
    float firstDayX;
    float secondDayX;
    float thirdDayX;
    float iconX;
    float textX;
    float toggleX;
    TextAlign align;
  };
  // English comes twice, since mirroring must also be undone. The grid starts at -300, so its days
  // lie at -250 and, 120 further, at -130, with the third below the first. The icon is 50 from the
  // left edge and the toggle 100 from the right; Arabic turns each sign round.
  for (const Reading& reading : {Reading{"English", -250, -130, -250, -250, -40, 200, TextAlign::Left},
                                 Reading{"Arabic", 250, 130, 250, 250, 40, -200, TextAlign::Right},
                                 Reading{"English", -250, -130, -250, -250, -40, 200, TextAlign::Left}}) {
    TextTable::Select(reading.language);
    Step();
    EXPECT_EQ(CentreX(days.Child(0)), reading.firstDayX) << reading.language;
    EXPECT_EQ(CentreX(days.Child(1)), reading.secondDayX) << reading.language;
    EXPECT_EQ(CentreX(days.Child(2)), reading.thirdDayX) << reading.language;
    EXPECT_EQ(CentreX(icon), reading.iconX) << reading.language;
    EXPECT_EQ(CentreX(text.GetNode()), reading.textX) << reading.language;
    EXPECT_EQ(CentreX(toggle), reading.toggleX) << reading.language;
    EXPECT_EQ(text.Style().align, reading.align) << reading.language;
  }
}

}  // namespace
}  // namespace pelmora
