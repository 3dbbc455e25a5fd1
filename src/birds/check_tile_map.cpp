/*
 * Turns a tile map into lines of text and logs them on the first frame, or logs nothing when no
 * map is set.
 */
#include "birds/check_tile_map.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"

namespace pelmora {

std::vector<std::string> CheckTileMap::Report(const TileMap& map) {
  const CellBox bounds = map.CellBounds();
  const int xEnd = bounds.position.x + bounds.size.x;
  const int yEnd = bounds.position.y + bounds.size.y;
  // Putting the ends in order lets a negative size work: position 3 with size -2 gives 1 to 3, and
  // the loop below visits columns 1 and 2.
  const int xMin = std::min(bounds.position.x, xEnd);
  const int xMax = std::max(bounds.position.x, xEnd);
  const int yMin = std::min(bounds.position.y, yEnd);
  const int yMax = std::max(bounds.position.y, yEnd);
  std::vector<std::string> lines{
      fmt::format("Tiles in use: {}", map.GetUsedTilesCount()),
      fmt::format("Cell bounds: x from {} to {}, y from {} to {}", xMin, xMax, yMin, yMax),
  };
  for (int x = xMin; x < xMax; ++x) {
    for (int y = yMin; y < yMax; ++y) {
      if (map.HasTile({x, y, 0})) lines.push_back(fmt::format("Tile at column {}, row {}", x, y));
    }
  }
  return lines;
}

void CheckTileMap::OnFirstFrame() {
  if (!tilemap) return;
  for (const std::string& line : Report(*tilemap)) Log::Info("{}", line);
}

}  // namespace pelmora
