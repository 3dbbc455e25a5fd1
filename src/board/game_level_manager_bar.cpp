/*
 * Runs the bar from the moment a tile is sent to it until its triple has gone. AddItemSlot makes a
 * place for the tile and at once looks for a triple; a triple merges in a routine of its own once
 * its tiles have landed, and each arrival also starts a delayed test for a loss. listItemSlots and
 * listCheckUndo_ItemTileSlots hold the same places in different orders, so both must gain and lose
 * a place together. slotCount runs ahead of them, as it drops when a triple is found.
 */
#include "board/board_owner.h"
#include "board/configs.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/item_tile.h"
#include "board/item_tile_slot.h"
#include "board/level_data_configs.h"
#include "board/tile_collectible.h"
#include "engine/core/log.h"
#include "platform/haptics/haptics.h"

namespace pelmora {
namespace {

// The bar closes up once a match has faded, but makes room for a newcomer at once.
constexpr float kCloseUpDelay = 0.3f;
constexpr float kMakeRoomDelay = 0.01f;

}  // namespace

void GameLevelManager::AddItemSlot(ItemTile& tile, bool isTut) {
  Log::Debug("AddItemSlot");
  const int index = FindIndexAddItemTileSlot(tile);
  Node& bar = gameLevelScene->SlotParent();
  auto& slot = gameLevelScene->ItemTileSlotTemplate().Make<ItemTileSlot>(&bar);
  slot.GetNode().SetPosition(ItemTileSlot::PositionOf(index));
  tile.GetNode().SetParent(&slot.GetNode());
  slot.SetItemTile(tile);
  tile.SetMoveToSlot(index, isTut);

  listCheckUndo_ItemTileSlots.emplace_back(slot);
  // The place must be listed, with its tile set, before SetMoveItemSlot_Finished, whose search
  // reads the tile of every listed place.
  listItemSlots.emplace(listItemSlots.begin() + index, slot);
  // The bar's trace lines read as they always have, since searches of old logs look for them.
  Log::Debug("AAAAA3");
  ++slotCount;
  SetMoveItemSlot_Finished(tile);
  if (!isTut) SetListItemSlot_ResetPosition_Now();
}

std::vector<tile_rules::BarPlace> GameLevelManager::Places(const Slots& slots) {
  std::vector<tile_rules::BarPlace> places;
  places.reserve(slots.size());
  for (const Ref<ItemTileSlot>& slot : slots) {
    const ItemTile& tile = slot->Tile();
    places.push_back(
        {.kind = static_cast<int>(tile.Kind()), .isMoving = !tile.IsMoveDone(), .isLeaving = tile.IsMerging()});
  }
  return places;
}

int GameLevelManager::FindIndexAddItemTileSlot(const ItemTile& tile) const {
  return tile_rules::PlaceInBar(Places(listItemSlots), static_cast<int>(tile.Kind()));
}

// Runs while the tile is still in the air, so that a tile which completes a triple never counts as a loss.
void GameLevelManager::SetMoveItemSlot_Finished(ItemTile& tile) {
  Log::Debug("SetMoveItemSlot_Finished");
  const Slots match = FindMatch3_ItemTile_Slots(tile);
  Log::Debug("listCheckMatch3Slots.Count = {}", match.size());
  std::ranges::replace(craneTiles, Ref(tile), Ref<ItemTile>());
  if (match.size() == kMatchSize) {
    // With seven places, a seventh tile that completes a triple takes slotCount from 7 to 4, so
    // the loss test started below finds room.
    slotCount -= kMatchSize;
    StartRoutine(IE_Merge(match));
  } else {
    SetGlowSlot();
  }
  StartRoutine(CheckGameOver_IEnumerator());
}

GameLevelManager::Slots GameLevelManager::FindMatch3_ItemTile_Slots(const ItemTile& tile) {
  Slots match;
  for (const int place : tile_rules::TripleOf(Places(listItemSlots), static_cast<int>(tile.Kind()))) {
    match.push_back(listItemSlots[place]);
    // From here on Places reports the tile as leaving, though it keeps its place until the merge.
    match.back()->Tile().SetMerging();
  }
  return match;
}

Routine GameLevelManager::IE_Merge(Slots match) {
  // The triple is found while its last tile is still in the air, so the merge waits until all
  // three have landed.
  co_await Until([&match] {
    return std::ranges::all_of(match, [](const Ref<ItemTileSlot>& slot) { return slot->Tile().IsMoveDone(); });
  });
  for (int i = 0; i < kMatchSize; ++i) RemoveSlot(*match[i], i == kMatchSize / 2);
  SetGlowSlot();
  owner->PlayBoardSound("merge");
  if (owner->IsVibrationOn()) Haptics::Get().Play(HapticKind::Selection);
  RewardCombo();
  SetListItemSlot_ResetPosition();
  // The win test counts the places left in the bar, so it has to come after the triple has been
  // removed.
  StartRoutine(CheckGameWin());
  Configs::AddPiggyBank_Coin();
  isSuggeting = false;
}

void GameLevelManager::RemoveSlot(ItemTileSlot& slot, bool isMid) {
  std::erase(listItemSlots, Ref(slot));
  std::erase(listCheckUndo_ItemTileSlots, Ref(slot));
  if (const Ref<TileCollectible> item = slot.Tile().itemChallenge) item->OnChoiceBirdHandle(false);
  slot.SetItemSlot_Match3(isMid);
  ++doneTile;
}

void GameLevelManager::RewardCombo() {
  if (const std::optional<float> bonus = owner->OnMatch()) GiveTimeBack(*bonus);
}

void GameLevelManager::SetGlowSlot() {
  Log::Debug("SetGlowSlot");
  // In a bar of seven the glow starts at six tiles. ShowBar returns true only when the glow comes
  // on, so the warning does not repeat while it stays on.
  if (gameLevelScene->ShowBar(std::ssize(listItemSlots) >= maxSlot - 1)) owner->PlayBoardSound("warning");
}

void GameLevelManager::SetListItemSlot_ResetPosition() { StartRoutine(CloseUpBarAfter(kCloseUpDelay)); }
void GameLevelManager::SetListItemSlot_ResetPosition_Now() { StartRoutine(CloseUpBarAfter(kMakeRoomDelay)); }

Routine GameLevelManager::CloseUpBarAfter(float delay) {
  co_await Seconds(delay);
  // Numbered after the wait, from the list as it then stands, so overlapping calls agree on the
  // places.
  for (int index = 0; const Ref<ItemTileSlot>& slot : listItemSlots) slot->ResetPosSlot(index++);
}

}  // namespace pelmora
