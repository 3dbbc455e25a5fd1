#include "birds/check_tile_map.h"

#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

class CheckTileMapTest : public EngineTest {
 protected:
  ~CheckTileMapTest() override { World::DestroyAll(); }

  Node& root = Node::MakeRoot("plot");
  TileMap& map = root.Add<TileMap>(Vec2{2, 2});
};

TEST_F(CheckTileMapTest, TheCheckLogsTilesInUseBoundsAndTheFilledCellsOfTheFrontLayer) {
  map.SetTile({0, 0, 0}, "tilemap/grass");
  map.SetTile({2, 1, 0}, "tilemap/grass");
  map.SetTile({-1, 1, 0}, "tilemap/water");
  // Behind the front layer: counted in the bounds and tiles in use, never listed.
  map.SetTile({1, 0, 1}, "tilemap/hedge");
  map.SetTile({1, 1, 0}, "tilemap/path");
  // Replaced, then cleared: neither counts.
  map.SetTile({1, 1, 0}, "tilemap/flowers");
  map.SetTile({1, 1, 0}, "");
  EXPECT_EQ(map.GetTile({2, 1, 0}), "tilemap/grass");
  EXPECT_EQ(map.GetTile({1, 1, 0}), "");
  EXPECT_EQ(map.CellBounds(), (CellBox{{-1, 0, 0}, {4, 2, 2}}));

  const LogCapture log;
  root.Add<CheckTileMap>(map);
  Step();
  EXPECT_THAT(log.Lines(),
              ElementsAre("Tiles in use: 3", "Cell bounds: x from -1 to 3, y from 0 to 2", "Tile at column -1, row 1",
                          "Tile at column 0, row 0", "Tile at column 2, row 1"));
  // It runs once, when its scene starts.
  Step(3);
  EXPECT_EQ(log.Lines().size(), 5);
}

TEST_F(CheckTileMapTest, BoundsGivenBackwardsReadLowestFirst) {
  // Three cells back from column 4 and two down from row 2: columns 1 to 3, rows 0 and 1.
  map.SetCellBounds({{4, 2, 0}, {-3, -2, 1}});
  map.SetTile({3, 0, 0}, "tilemap/grass");
  EXPECT_THAT(CheckTileMap::Report(map),
              ElementsAre("Tiles in use: 1", "Cell bounds: x from 1 to 4, y from 0 to 2", "Tile at column 3, row 0"));
  // The tile's picture fills its cell, cells counted from the map's origin.
  EXPECT_EQ(map.CellCentre({3, 0, 0}), Vec2(7, 1));
  EXPECT_THAT(CheckTileMap::Report(TileMap()),
              ElementsAre("Tiles in use: 0", "Cell bounds: x from 0 to 0, y from 0 to 0"));
}

}  // namespace
}  // namespace pelmora
