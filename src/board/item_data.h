#pragma once

#include "board/configs.h"
#include "engine/data/record.h"
#include "engine/graphics/sprite.h"

namespace pelmora {

// One kind of tile. Tiles of a kind share one of these, and it lives as long as the process.
struct ItemData {
  Configs::ITEM_TYPE itemType{};

  // The resource "Data/ItemData_" + number, from data/item_data.json. Throws when there is none.
  static const ItemData& Load(int number);

  // In the current theme.
  Sprite Icon() const;

  PELMORA_RECORD(itemType)
};

}  // namespace pelmora
