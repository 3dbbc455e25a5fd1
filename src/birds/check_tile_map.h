#pragma once

#include <string>
#include <vector>

#include "engine/graphics/tile_map.h"

namespace pelmora {

// Writes a tile map's tiles in use, its cell bounds and every cell of depth 0 that holds a tile to the log, once, when
// its scene starts.
class CheckTileMap : public Component {
 public:
  explicit CheckTileMap(TileMap& tilemap) : tilemap(tilemap) {}

  // The lines it logs for the map.
  static std::vector<std::string> Report(const TileMap& map);

  Ref<TileMap> tilemap;

 private:
  void OnFirstFrame() override;
};

}  // namespace pelmora
