/*
 * Builds small node trees and checks what DrawList::Collect makes of them: which graphics are
 * listed, in what order, and with what alpha, tap flags and clipping they inherit from the nodes
 * above. Names of nodes stand for their graphics in the expected orders.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rect_mask.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using DrawListTest = EngineTest;

Image& AddImage(Node& parent, const std::string& name, const Place& place = {}) {
  return parent.AddChild(name, place).Add<Image>();
}

std::string Order() {
  std::string names;
  for (const DrawItem& item : DrawList::Collect()) names += item.graphic->GetNode().Name() + " ";
  return names;
}

TEST_F(DrawListTest, SortsByLayerOrderDepthAndAgeThenInTreeOrder) {
  Node& canvas = Node::MakeRoot("canvas");
  Canvas::AddTo(canvas, {Layer::UI});
  Node& nested = canvas.AddChild("nested");
  // The popup takes order 2 from this canvas, so it comes after the spark, which sets order 1 for
  // itself.
  nested.Add<Canvas>(Sorting{Layer::UI, 2});
  AddImage(nested, "popup");
  AddImage(canvas, "spark").SetSorting(Sorting{Layer::UI, 1});
  Node& second = AddImage(canvas, "second").GetNode();
  AddImage(canvas, "first");
  // Depth does not count within a canvas: otherwise this would be drawn before the first, as "far"
  // is drawn before "old" on the board.
  second.SetDepth(5).BringToFront();

  Node& board = Node::MakeRoot("board");
  AddImage(board, "upper").SetLayer(FloorLayer(1));
  Image& old = AddImage(board, "old");
  AddImage(board, "young").SetLayer(FloorLayer(0));
  // Age goes by creation: old is drawn before young although it joins the layer later and is then
  // brought to the front.
  old.SetLayer(FloorLayer(0));
  old.GetNode().BringToFront();
  AddImage(board.AddChild("deep").SetDepth(1), "far").SetLayer(FloorLayer(0));
  AddImage(board, "ground");

  EXPECT_EQ(Order(), "ground far old young upper first second spark popup ");
}

TEST_F(DrawListTest, LeavesOutWhatIsOffOrFlatButKeepsWhatIsTransparent) {
  Node& root = Node::MakeRoot("root");
  AddImage(root.AddChild("off").SetActive(false), "inactive");
  AddImage(root.AddChild("flat").SetScale({1, 0}), "flat");
  AddImage(root, "disabled").SetEnabled(false);
  AddImage(root, "clear").GetNode().Add<CanvasGroup>().SetAlpha(0);
  EXPECT_EQ(Order(), "clear ");
  EXPECT_EQ(DrawList::Collect().at(0).alpha, 0);
}

TEST_F(DrawListTest, GroupsAndMasksAddUpDownTheTree) {
  Node& outer = Node::MakeRoot("outer").SetSize({10, 10}).SetScale(2);
  outer.Add<RectMask>();
  CanvasGroup& group = outer.Add<CanvasGroup>();
  group.SetAlpha(0.5f);
  group.SetInteractable(false);
  // Under the scale of 2, the outer mask spans -10 to 10 both ways, and the inner one 0 to 20
  // across and -4 to 4 up. What both let through is 0 to 10 by -4 to 4, so (9, 3) is inside, (11,
  // 0) fails the outer mask, and the other two points fail the inner.
  Node& inner = outer.AddChild("inner", {.at = {5, 0}, .size = {10, 4}});
  inner.Add<RectMask>();
  inner.Add<CanvasGroup>().SetAlpha(0.5f);
  AddImage(inner, "image", {.size = {100, 100}});

  const DrawItem item = DrawList::Collect().at(0);
  EXPECT_EQ(item.alpha, 0.25f);
  EXPECT_FALSE(item.isInteractable);
  EXPECT_TRUE(item.blocksTaps);
  EXPECT_TRUE(item.Contains({9, 3}));
  for (const Vec2 outside : {Vec2(11, 0), Vec2(-1, 0), Vec2(5, 5)}) EXPECT_FALSE(item.Contains(outside));
}

}  // namespace
}  // namespace pelmora
