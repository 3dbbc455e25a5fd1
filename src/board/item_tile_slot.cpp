/*
 * Slides a place of the bar, with the tile it carries, to a new index, and after a match destroys
 * it once the tile's animation has ended.
 */
#include "board/item_tile_slot.h"

#include "board/item_tile.h"

namespace pelmora {
namespace {

constexpr int kMiddleSlot = 3;
constexpr float kSlideTime = 0.2f;

}  // namespace

// Slot 3 is the middle, at x = 0, and slot 0 lies at -3 * 1.385 = -4.155.
Vec2 ItemTileSlot::PositionOf(int indexSlot) { return Vec2(indexSlot - kMiddleSlot, 0) * ItemTile::TILE_SIZE; }

ItemTile& ItemTileSlot::Tile() const { return *itemTile; }
void ItemTileSlot::SetItemTile(ItemTile& tile) { itemTile = tile; }

void ItemTileSlot::ResetPosSlot(int indexSlot) {
  itemTile->ResetPosSlot(indexSlot);
  KillTweens();
  Tween().Move(PositionOf(indexSlot), kSlideTime);
}

void ItemTileSlot::SetItemSlot_Match3(bool isMid) {
  itemTile->SetItemTile_Match3(isMid, {this, [this] { GetNode().Destroy(); }});
}

}  // namespace pelmora
