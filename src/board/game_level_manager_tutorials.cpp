#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "engine/core/log.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

bool GameLevelManager::CheckIsHaveTut() const { return UseProfile::CurrentLevel() == 1 || CheckIsHaveTutChallenge(); }

bool GameLevelManager::CheckIsHaveTutChallenge() const { return false; }

void GameLevelManager::NextTileTut() { NextChallengeTut(); }

void GameLevelManager::NextChallengeTut() {}

void GameLevelManager::SetTutLayerAllTiles() {
  for (const Ref<ItemTile>& tile : ExistingTiles()) tile->SetItemTileLayerTut(true);
}

void GameLevelManager::BlockClickTile() {
  for (const Ref<ItemTile>& tile : ExistingTiles()) tile->SetTutting(true);
}

void GameLevelManager::SetDefLayerAllTiles() {
  Log::Debug("SetDefLayerAllTiles");
  for (const Ref<ItemTile>& tile : ExistingTiles()) tile->SetItemTileLayerDef();
}

}  // namespace pelmora
