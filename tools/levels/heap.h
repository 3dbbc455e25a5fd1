#pragma once

#include <span>
#include <vector>

#include "levels/position.h"
#include "levels/tile_set.h"

namespace pelmora::levels {

bool Overlap(const Tile& a, const Tile& b);

// Which tiles lie on which. It knows no kinds, so one heap serves every deal of a layout.
class Heap {
 public:
  // Throws when there are more tiles than a TileSet holds.
  explicit Heap(std::span<const Tile> tiles);

  int Size() const { return static_cast<int>(floors.size()); }
  int Floor(int tile) const { return floors[tile]; }
  // The tiles that must leave before this one can be tapped, whether they touch it or not.
  const TileSet& Above(int tile) const { return above[tile]; }
  // The tiles that wait for this one.
  const TileSet& Below(int tile) const { return below[tile]; }
  bool IsUncovered(int tile, const TileSet& left) const { return (above[tile] & left).Empty(); }

 private:
  std::vector<int> floors;
  std::vector<TileSet> above;
  std::vector<TileSet> below;
};

}  // namespace pelmora::levels
