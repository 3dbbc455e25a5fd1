#pragma once

#include <optional>
#include <vector>

#include "board/tile_rules.h"
#include "engine/core/geometry.h"

namespace pelmora::classic {

// NOLINTBEGIN(readability-identifier-naming): the front end's established names, listed in docs/glossary.md.

// The rules of a board of stacked tiles and a bar, with no screen: which tiles lie free, where a tapped tile goes in
// the bar, and when three leave together. The bar keeps the main board's rules (board/tile_rules.h); the cover rule and
// the boosters are the front end's own.
struct BoardTile {
  enum class Where { Floor, Bar, Gone };

  // In the level file's units.
  Vec2 at;
  int floor = 0;
  int kind = 0;
  Where where = Where::Floor;
};

class TileRules {
 public:
  static constexpr int kBarSize = 7;
  static constexpr int kMatch = tile_rules::kMatchSize;
  // Tiles closer than this on both axes overlap: the pitch of a floor, less a hair for rounding.
  static constexpr float kReach = 1.39f;

  explicit TileRules(std::vector<BoardTile> tiles) : tiles(std::move(tiles)) {}

  const std::vector<BoardTile>& Tiles() const { return tiles; }
  const BoardTile& At(int tile) const { return tiles.at(tile); }
  // Tile indexes, from the left.
  const std::vector<int>& Bar() const { return bar; }

  // Covered by a tile of any higher floor that is still on the board.
  bool IsCovered(int tile) const;
  bool CanTake(int tile) const;
  // Puts the tile in the bar beside those of its kind, and answers the place it took; none when it cannot be taken.
  std::optional<int> Take(int tile, bool evenCovered = false);
  // The first three of a kind in the bar, which then leave it; none when there is no such three.
  std::optional<std::vector<int>> TakeMatch();
  bool IsWon() const;
  // A full bar with no three of a kind.
  bool IsLost() const;

  // Boosters. Undo puts back the tile that last went into the bar, while it is still there.
  std::optional<int> Undo();
  // The tiles that would complete a three with the bar, or else a three of the board: at most three.
  std::vector<int> Hint() const;
  // Deals the kinds of the tiles on the board anew, by the given order of those tiles.
  void Shuffle(const std::vector<int>& order);
  std::vector<int> FloorTiles() const;
  // Empties the last places of the bar back onto the board, for a second chance: the tiles that went back.
  std::vector<int> Revive(int places);

 private:
  // The bar as the main board's rules see it: a tile leaves as soon as it is one of three, so none is moving or
  // leaving.
  std::vector<tile_rules::BarPlace> Places() const;
  bool IsBarFull() const;

  std::vector<BoardTile> tiles;
  std::vector<int> bar;
  std::vector<int> taken;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pelmora::classic
