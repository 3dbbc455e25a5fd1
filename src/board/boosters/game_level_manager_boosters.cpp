#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/item_tile.h"
#include "board/item_tile_slot.h"
#include "board/take_at_random.h"
#include "engine/core/log.h"

namespace pelmora {
namespace {

constexpr int kCranePlaces = 7;
constexpr float kCranePitch = 1.4f;
constexpr int kCraneDepth = 500;

}  // namespace

bool GameLevelManager::SetUndo(bool isUse) {
  if (isSuggeting) return false;
  if (listCheckUndo_ItemTileSlots.empty()) {
    SetGlowSlot();
    return false;
  }
  if (!isUse) return true;
  const Ref<ItemTileSlot> slot = listCheckUndo_ItemTileSlots.back();
  ItemTile& tile = slot->Tile();
  if (!tile.IsMoveDone() || tile.IsMerging()) return false;

  PutInCraneRow(tile);
  tile.SetItemTile_Undo();
  listCheckUndo_ItemTileSlots.pop_back();
  std::erase(listItemSlots, slot);
  slot->GetNode().Destroy();
  SetListItemSlot_ResetPosition_Now();
  SetGlowSlot();
  Log::Debug("AAAAA2");
  --slotCount;
  return true;
}

bool GameLevelManager::SetShuffle(bool isUse) {
  if (!isUse) return true;
  const Tiles tiles = FloorTiles();
  std::vector<const ItemData*> kinds;
  for (const Ref<ItemTile>& tile : tiles) kinds.push_back(tile->GetItemData());
  for (const Ref<ItemTile>& tile : tiles) tile->SetItemTile_Shuffle(TakeAtRandom(kinds));
  return !tiles.empty();
}

GameLevelManager::Tiles GameLevelManager::FloorTiles() const {
  Tiles tiles;
  for (const Ref<Node>& floor : gameLevelScene->ListFloors()) {
    for (const Node* child : floor->Children()) tiles.emplace_back(child->Get<ItemTile>());
  }
  return tiles;
}

// The row never grows a second line: the eighth place lies on top of the first.
void GameLevelManager::PutInCraneRow(ItemTile& tile) {
  const int place = static_cast<int>(std::ranges::find(craneTiles, Ref<ItemTile>()) - craneTiles.begin());
  if (place == std::ssize(craneTiles)) craneTiles.emplace_back();
  craneTiles[place] = tile;
  tile.SetItemTileCrane(Vec2(place % kCranePlaces, 0) * kCranePitch, static_cast<float>(kCraneDepth - place));
  tile.SetLayer_Crane(place / kCranePlaces);
}

}  // namespace pelmora
