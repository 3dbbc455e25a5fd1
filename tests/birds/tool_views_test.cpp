/*
 * Runs each developer tool in three window shapes and checks that what it draws lies inside the
 * camera's view. A ToolCase pairs a tool with a window, the fixture's constructor copies both into
 * the player's options before the game starts, and the tests compare world rectangles with the
 * view. Both suites are aliases of one fixture, which lets each be instantiated with its own
 * tools.
 */
#include <algorithm>

#include "drive/stage.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/tile_map.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// A developer tool on the squarest, the usual and the tallest window that the game fits.
struct ToolCase {
  std::string tool;
  Vec2 window;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing case with it instead of
// the struct's raw bytes.
void PrintTo(const ToolCase& tool, std::ostream* out) {
  *out << tool.tool << " at " << tool.window.x << "x" << tool.window.y;
}
std::string ToolName(const testing::TestParamInfo<ToolCase>& info) {
  std::string name = fmt::format("{}_{}x{}", info.param.tool, info.param.window.x, info.param.window.y);
  // Test names may not hold a dash, so "bench-create" at 720 by 960 becomes bench_create_720x960.
  std::ranges::replace(name, '-', '_');
  return name;
}
std::vector<ToolCase> OnEveryWindow(const std::vector<std::string>& tools) {
  std::vector<ToolCase> cases;
  for (const std::string& tool : tools) {
    for (const Vec2 window : {Vec2{720, 960}, Vec2{540, 960}, Vec2{540, 1260}}) cases.push_back({tool, window});
  }
  return cases;
}

class ToolViewTest : public BirdTest, public testing::WithParamInterface<ToolCase> {
 protected:
  ToolViewTest()
      : BirdTest([](drive::PlayerOptions& options) {
          options.app.tool = GetParam().tool;
          options.app.runtime.windowSize = GetParam().window;
        }) {}

  static bool InView(const Rect& rect) {
    const Rect view = Camera::View();
    // Two opposite corners are enough, as both rectangles are aligned to the axes.
    return view.Contains(rect.min) && view.Contains(rect.max);
  }
};

using BenchViewTest = ToolViewTest;

// Once lined up, every bird that the bench keeps stands whole in the close view: none is left where the garden had it.
TEST_P(BenchViewTest, EveryBirdStandsWholeInTheCloseView) {
  Play("start\n until scene GamePlay\n until state Playing\n wait 7");
  int seen = 0;
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) {
      if (!bird || !bird->GetNode().IsActiveInTree()) continue;
      ++seen;
      EXPECT_TRUE(InView(bird->GetNode().WorldRect())) << "bird " << bird->GetNode().Name() << " of kind " << kind;
    }
  }
  // Without this floor the test would pass on an empty bench, where the loop has nothing to check.
  EXPECT_GE(seen, 10);
  EXPECT_TRUE(drive::FindNodes("Garden/house").empty()) << "the house is still up";
}
INSTANTIATE_TEST_SUITE_P(Tools, BenchViewTest, testing::ValuesIn(OnEveryWindow({"bench-create", "bench-anim"})),
                         ToolName);

using TileMapViewTest = ToolViewTest;

// The plot shows whole, from its first column to its last, however narrow the screen.
TEST_P(TileMapViewTest, ThePlotShowsWhole) {
  Play("start\n until scene Tool/tile-map\n wait 1");
  const std::vector<Node*> found = drive::FindNodes("Plot/tilemap");
  ASSERT_EQ(found.size(), 1U);
  const TileMap& map = *found.front()->Get<TileMap>();
  const CellBox box = map.CellBounds();
  const Vec2 origin = found.front()->WorldPosition();
  const Vec2 first = map.CellCentre(box.position);
  // The box holds a first cell and a size, so the last cell is one short of their sum: from -3,
  // seven columns end at 3.
  const Vec2 last = map.CellCentre({box.position.x + box.size.x - 1, box.position.y + box.size.y - 1});
  const float cell = (last.x - first.x) / static_cast<float>(box.size.x - 1);
  // Centres lie half a cell inside the plot's edge. The column spacing serves for the height too,
  // which takes cells as square.
  const Vec2 half{cell / 2, cell / 2};
  EXPECT_TRUE(InView({origin + first - half, origin + last + half}));
}
INSTANTIATE_TEST_SUITE_P(Tools, TileMapViewTest, testing::ValuesIn(OnEveryWindow({"tile-map"})), ToolName);

}  // namespace
}  // namespace pelmora
