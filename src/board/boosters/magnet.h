#pragma once

#include <vector>

#include "board/configs.h"

namespace pelmora {

// A tile on the floors, as the magnet sees it.
struct MagnetTile {
  Configs::ITEM_TYPE kind{};
  bool isUncovered = false;
};

// The tiles that the magnet pulls, as indexes into `floorTiles` (which lists the lowest floor first), or none. It
// completes a kind of the bar if it can, and else takes a whole triple if there is room for one. It prefers uncovered
// tiles, and among equals the uppermost.
std::vector<size_t> AI_Suggest(const std::vector<Configs::ITEM_TYPE>& bar, const std::vector<MagnetTile>& floorTiles);

}  // namespace pelmora
