#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class ItemTile;

// A taken place of the bar. It is made for one tile, carries it as the bar closes up, and is destroyed with it.
class ItemTileSlot : public Component {
 public:
  static Vec2 PositionOf(int indexSlot);

  ItemTile& Tile() const;
  void SetItemTile(ItemTile& tile);
  void ResetPosSlot(int indexSlot);
  void SetItemSlot_Match3(bool isMid);

 private:
  Ref<ItemTile> itemTile;
};

}  // namespace pelmora
