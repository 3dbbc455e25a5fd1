#pragma once

#include <array>

namespace pelmora {

struct ItemData;

// A tile of a board that is laid out on a whole-numbered grid.
struct ItemTileData {
  ItemTileData(int floorIndex, int indexOnMap, std::array<int, 2> posTile)
      : floorIndex(floorIndex), posTile(posTile), indexOnMap(indexOnMap) {}

  int floorIndex;
  std::array<int, 2> posTile;
  const ItemData* itemData = nullptr;
  int indexOnMap;
};

}  // namespace pelmora
