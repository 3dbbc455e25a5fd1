#include "classic/prototype/prototype_board.h"

#include <algorithm>
#include <cmath>

#include "support/game_test.h"

namespace pelmora::classic {
namespace {

// Level 3 lays three tiles over a square of nine: eight of the nine lie under one of them, and the corner at
// (140, -140) is free.
class PrototypeBoardTest : public GameTest {
 protected:
  PrototypeBoardTest() : GameTest([](drive::PlayerOptions& options) { options.app.frontEnd = "prototype"; }) {}

  LevelController& OpenLevelThree() {
    Play("pref CURREN_LEVEL int 3\nstart\nuntil scene PrototypeBoard\nwait 1");
    const Ref<LevelController> level = GameManager::Instance() ? GameManager::Instance()->Level() : nullptr;
    if (!level) throw std::runtime_error("no prototype level is open");
    return *level;
  }

  // What the cover rule gives from where the tiles stand, whatever the tiles recorded.
  static bool LiesUnderAnother(const LevelController& level, size_t floor, const Tile& low) {
    if (floor + 1 >= level.Floors().size()) return false;
    const Vec2 at = low.GetNode().Position();
    return std::ranges::any_of(level.Floors()[floor + 1]->tiles, [at](const Ref<Tile>& high) {
      const Vec2 above = high->GetNode().Position();
      return high->isActive && std::abs(above.x - at.x) <= LevelController::kCoverReach &&
             std::abs(above.y - at.y) <= LevelController::kCoverReach;
    });
  }

  static Ref<Tile> LowerTileAt(const LevelController& level, Vec2 at) {
    for (const Ref<Tile>& tile : level.Floors()[0]->tiles) {
      if (tile->GetNode().Position() == at) return tile;
    }
    return nullptr;
  }

  static Ref<Tile> UpperTileAt(const LevelController& level, Vec2 at) {
    for (const Ref<Tile>& tile : level.Floors()[1]->tiles) {
      if (tile->GetNode().Position() == at) return tile;
    }
    return nullptr;
  }

  void TapTile(const Tile& tile) { player.TapAt(tile.GetNode().WorldRect().Centre()); }

  static bool IsInBar(const LevelController& level, const Ref<Tile>& tile) {
    return std::ranges::find(level.TilesInBar(), tile) != level.TilesInBar().end();
  }
};

TEST_F(PrototypeBoardTest, EachTileKnowsItsPlaceAndIsShadedExactlyWhenCovered) {
  const LevelController& level = OpenLevelThree();
  int shaded = 0;
  for (size_t floor = 0; floor < level.Floors().size(); ++floor) {
    for (const Ref<Tile>& tile : level.Floors()[floor]->tiles) {
      const Vec2 at = tile->GetNode().Position();
      EXPECT_EQ(Vec2(tile->x, tile->y), at) << "floor " << floor;
      EXPECT_EQ(tile->isClickable, !LiesUnderAnother(level, floor, *tile)) << at.x << ", " << at.y;
      if (!tile->isClickable) ++shaded;
    }
  }
  EXPECT_EQ(shaded, 8);
}

TEST_F(PrototypeBoardTest, ATapOnACoveredTileTakesNothing) {
  const LevelController& level = OpenLevelThree();
  const Ref<Tile> covered = LowerTileAt(level, {0, 0});
  ASSERT_TRUE(covered);
  ASSERT_FALSE(covered->isClickable);
  TapTile(*covered);
  Pass(1);
  EXPECT_TRUE(covered->isActive);
  EXPECT_FALSE(IsInBar(level, covered));
  EXPECT_TRUE(std::ranges::all_of(level.TilesInBar(), [](const Ref<Tile>& placed) { return !placed; }));
}

// The upper tile at (70, 70) alone covers the corner at (140, 140): once it has left for the bar, the corner takes
// the very next tap, even where the two overlapped and while the tile is still on its way.
TEST_F(PrototypeBoardTest, ATileOnItsWayToTheBarLeavesTheNextTapToWhatLayUnderIt) {
  const LevelController& level = OpenLevelThree();
  const Ref<Tile> upper = UpperTileAt(level, {70, 70});
  const Ref<Tile> corner = LowerTileAt(level, {140, 140});
  ASSERT_TRUE(upper && corner);
  ASSERT_FALSE(corner->isClickable);
  const Vec2 cornerAt = corner->GetNode().WorldRect().Centre();
  const Vec2 overlap = Lerp(cornerAt, upper->GetNode().WorldRect().Centre(), 0.55f);
  TapTile(*upper);
  ASSERT_TRUE(IsInBar(level, upper));
  player.TapAt(overlap);
  Step(3);
  EXPECT_TRUE(IsInBar(level, corner));
  EXPECT_FALSE(corner->isActive);
}

}  // namespace
}  // namespace pelmora::classic
