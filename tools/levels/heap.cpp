/*
 * Works out which tiles block which from their positions and floors. The constructor fills both
 * relations once, and later queries only compare sets.
 */
#include "levels/heap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace pelmora::levels {

bool Overlap(const Tile& a, const Tile& b) {
  constexpr float kReach = kPitch - 0.01f;  // neighbours only touch, however their coordinates were rounded
  return !a.loose && !b.loose && std::abs(a.x - b.x) < kReach && std::abs(a.y - b.y) < kReach;
}

Heap::Heap(std::span<const Tile> tiles) : above(tiles.size()), below(tiles.size()) {
  if (tiles.size() > TileSet::kCapacity) throw std::invalid_argument("Too many tiles for the solver");
  for (const Tile& tile : tiles) floors.push_back(tile.floor);

  std::vector<int> topDown(tiles.size());
  std::iota(topDown.begin(), topDown.end(), 0);
  // Going from the top down means that a higher tile's own set is complete before a lower tile
  // merges it.
  std::ranges::sort(topDown, std::greater{}, [&](int tile) { return floors[tile]; });
  for (const int tile : topDown) {
    for (const int higher : topDown) {
      if (floors[higher] <= floors[tile]) break;
      if (!Overlap(tiles[tile], tiles[higher])) continue;
      // Blocking passes on: if A lies on B and B on C, then C waits for A too, even without
      // touching it.
      above[tile] = above[tile] | above[higher];
      above[tile].Add(higher);
    }
    above[tile].ForEach([&](int higher) { below[higher].Add(tile); });
  }
}

}  // namespace pelmora::levels
