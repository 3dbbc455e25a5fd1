// A grid of square cells, each holding one tile picture or none, laid out under its node with cell (0, 0) at the node's
// origin, columns to the right and rows upwards.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/graphics/sorting.h"
#include "engine/scene/component.h"

namespace pelmora {

// A cell's column, row and depth.
struct Cell {
  int x = 0;
  int y = 0;
  int z = 0;

  auto operator<=>(const Cell&) const = default;
};

// A box of cells: a start and a size along each axis. A size may be negative, the box then reaching back from its
// start.
struct CellBox {
  Cell position;
  Cell size;

  bool operator==(const CellBox&) const = default;
};

class TileMap : public Component {
 public:
  explicit TileMap(Vec2 cellSize = {1, 1}, Sorting sorting = {}) : cellSize(cellSize), sorting(sorting) {}

  // Puts the tile (a sprite's name) in the cell, in place of any it had; an empty name clears the cell.
  void SetTile(Cell cell, std::string tile);
  bool HasTile(Cell cell) const { return tiles.contains(cell); }
  // The tile in the cell, or an empty name.
  std::string GetTile(Cell cell) const;
  // How many different tiles the map uses.
  int GetUsedTilesCount() const;
  // The cells that the map covers: the smallest box that holds every tile (its far side one past the last cell), or
  // the box it was given, as it grows to hold the tiles set since.
  CellBox CellBounds() const { return cellBounds; }
  void SetCellBounds(CellBox box) { cellBounds = box; }
  // The middle of the cell, in the map's node's space.
  Vec2 CellCentre(Cell cell) const;

 private:
  void Grow(Cell cell);

  Vec2 cellSize;
  Sorting sorting;
  std::map<Cell, std::pair<std::string, Ref<Node>>> tiles;
  CellBox cellBounds;
};

}  // namespace pelmora
