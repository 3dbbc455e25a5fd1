/*
 * Carries out the boosters on the board: undo, magnet, shuffle, crane and extra slot. With `isUse`
 * false a method answers whether the booster may be used, and with true it acts and tells whether
 * it did. Undo and the crane both park tiles in the crane row, and both kinds of undo give up bar
 * slots through FreeSlot. While the magnet is still sending its tiles, a use of undo, magnet,
 * shuffle or crane is refused, so that none disturbs the tiles on its way.
 */
#include "board/boosters/magnet.h"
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

constexpr float kMagnetDelay = 0.02f;
constexpr float kMagnetInterval = 0.1f;

}  // namespace

bool GameLevelManager::SetUndo(bool isUse) {
  if (isSuggeting || IsMagnetSending()) return false;
  if (listCheckUndo_ItemTileSlots.empty()) {
    SetGlowSlot();
    return false;
  }
  if (!isUse) return true;
  // The answer is an index into this same list, so the list must not change before the slot is
  // looked up.
  const std::optional<int> last = tile_rules::TakeBack(Places(listCheckUndo_ItemTileSlots));
  if (!last) return false;
  const Ref<ItemTileSlot> slot = listCheckUndo_ItemTileSlots[*last];
  ItemTile& tile = slot->Tile();

  // The slot goes last: FreeSlot destroys its node, and the tile is reached through the slot.
  PutInCraneRow(tile);
  tile.SetItemTile_Undo();
  FreeSlot(slot);
  return true;
}

void GameLevelManager::SetUndoAll() {
  // A copy, because FreeSlot erases from the member list while the indexes still refer to the full
  // one.
  const Slots byArrival = listCheckUndo_ItemTileSlots;
  for (const int place : tile_rules::TakeBackAll(Places(byArrival))) {
    const Ref<ItemTileSlot>& slot = byArrival[place];
    ItemTile& tile = slot->Tile();
    // Unlike a single undo, this returns the tile to the floor it came from and not to the crane
    // row.
    tile.GetNode().SetParent(gameLevelScene->ListFloors().at(tile.FloorIndex()).Get());
    tile.SetItemTile_Undo_Now();
    FreeSlot(slot);
  }
}

void GameLevelManager::FreeSlot(const Ref<ItemTileSlot>& slot) {
  // The slot leaves both lists before the positions are reset, so that the remaining slots are
  // laid out without it.
  std::erase(listCheckUndo_ItemTileSlots, slot);
  std::erase(listItemSlots, slot);
  slot->GetNode().Destroy();
  SetListItemSlot_ResetPosition_Now();
  SetGlowSlot();
  // The bar's trace lines read as they always have, since searches of old logs look for them.
  Log::Debug("AAAAA2");
  --slotCount;
}

bool GameLevelManager::SetSuggest(bool isUse) {
  if (isSuggeting || IsMagnetSending()) return false;
  std::vector<Configs::ITEM_TYPE> bar;
  for (const Ref<ItemTileSlot>& slot : listItemSlots) bar.push_back(slot->Tile().Kind());
  const Tiles tiles = FloorTiles();
  // Runs parallel to `tiles`, so that the indexes from AI_Suggest fit both.
  std::vector<MagnetTile> seen;
  for (const Ref<ItemTile>& tile : tiles) seen.push_back({tile->Kind(), tile->GetTouch_Avaiable()});

  Tiles chosen;
  for (const size_t index : AI_Suggest(bar, seen)) chosen.push_back(tiles[index]);
  if (chosen.empty() || !isUse) return !chosen.empty();
  isSuggeting = true;
  magnet = StartRoutine(SendToBar(std::move(chosen)));
  return true;
}

// Takes the tiles by value, since the routine outlives the call that starts it. Three tiles leave
// at about 0.02, 0.12 and 0.22 seconds.
Routine GameLevelManager::SendToBar(Tiles tiles) {
  for (const Ref<ItemTile>& tile : tiles) {
    co_await Seconds(tile == tiles.front() ? kMagnetDelay : kMagnetInterval);
    tile->SetItemTileSuggest();
  }
}

bool GameLevelManager::SetShuffle(bool isUse) {
  if (!isUse) return true;
  if (IsMagnetSending()) return false;
  const Tiles tiles = FloorTiles();
  // The kinds are gathered from the floors before the first tile changes, so no newly dealt kind
  // is collected again.
  std::vector<const ItemData*> kinds;
  for (const Ref<ItemTile>& tile : tiles) kinds.push_back(tile->GetItemData());
  for (const Ref<ItemTile>& tile : tiles) tile->SetItemTile_Shuffle(TakeAtRandom(kinds));
  return !tiles.empty();
}

bool GameLevelManager::SetCrane(bool isUse, int maxTile) {
  if (!isUse) return true;
  if (IsMagnetSending() || !IsHaveTileInFloor()) return false;
  const std::vector<Ref<Node>>& floors = gameLevelScene->ListFloors();
  int lifted = 0;
  // Works from the last floor, the uppermost, downwards. With a load of 3, a top floor of two
  // tiles gives both and the next floor gives one. Fewer tiles than the load still count as a use.
  for (auto floor = floors.rbegin(); floor != floors.rend(); ++floor) {
    // Each tile that is lifted leaves its floor.
    for (; lifted < maxTile && (*floor)->ChildCount() > 0; ++lifted) PutInCraneRow(*(*floor)->Child(0).Get<ItemTile>());
  }
  return true;
}

bool GameLevelManager::AddSlotTouch(bool isUse) {
  // Holds for one use: after it `maxSlot` is one above `kBarSize`, and a second is refused.
  if (maxSlot != kBarSize) return false;
  if (!isUse) return true;
  ++maxSlot;
  SetGlowSlot();
  return true;
}

GameLevelManager::Tiles GameLevelManager::FloorTiles() const {
  Tiles tiles;
  // Keeps the lowest floor first, the order that AI_Suggest relies on to prefer upper tiles.
  for (const Ref<Node>& floor : gameLevelScene->ListFloors()) {
    for (const Node* child : floor->Children()) tiles.emplace_back(child->Get<ItemTile>());
  }
  return tiles;
}

// The row never grows a second line: the eighth place lies on top of the first.
void GameLevelManager::PutInCraneRow(ItemTile& tile) {
  // An emptied place is filled before the row grows. Place 2 lies at 2.8 with depth 498 on layer
  // 0; place 7 lies at 0 with depth 493 on layer 1.
  const int place = static_cast<int>(std::ranges::find(craneTiles, Ref<ItemTile>()) - craneTiles.begin());
  if (place == std::ssize(craneTiles)) craneTiles.emplace_back();
  craneTiles[place] = tile;
  tile.SetItemTileCrane(Vec2(place % kCranePlaces, 0) * kCranePitch, static_cast<float>(kCraneDepth - place));
  tile.SetLayer_Crane(place / kCranePlaces);
}

}  // namespace pelmora
