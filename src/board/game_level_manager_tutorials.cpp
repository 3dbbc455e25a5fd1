#include "board/board_owner.h"
#include "board/game_level_manager.h"
#include "board/item_tile.h"
#include "board/tile_collectible.h"
#include "engine/core/log.h"

namespace pelmora {

bool GameLevelManager::CheckIsHaveTut() const { return owner->IsCoreTutorial() || CheckIsHaveTutChallenge(); }

bool GameLevelManager::CheckIsHaveTutChallenge() const { return owner->IsChallengeTutorial(); }

void GameLevelManager::NextTileTut() {
  owner->OnTileReleased();
  NextChallengeTut();
}

void GameLevelManager::NextChallengeTut() {
  if (!CheckIsHaveTutChallenge() || listItemTileDatas.empty()) return;
  const Ref<ItemTile> last = listItemTileDatas.back().itemTile;
  if (last && last->itemChallenge) last->itemChallenge->CheckNextItemTut();
}

void GameLevelManager::SetTutLayerAllTiles() {
  for (const Ref<ItemTile>& tile : ExistingTiles()) tile->SetItemTileLayerTut(true);
}

void GameLevelManager::BlockClickTile() {
  for (const Ref<ItemTile>& tile : ExistingTiles()) tile->SetTutting(true);
}

void GameLevelManager::SetDefLayerAllTiles() {
  // The board's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("SetDefLayerAllTiles");
  for (const Ref<ItemTile>& tile : ExistingTiles()) tile->SetItemTileLayerDef();
}

}  // namespace pelmora
