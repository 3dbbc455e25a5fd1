#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "board/tutorials/core_game_tutorials.h"
#include "engine/core/log.h"
#include "events/challenges/item_challenge.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

bool GameLevelManager::CheckIsHaveTut() const {
  return UseProfile::CurrentLevel() == TutorialGamePlay::kLevel || CheckIsHaveTutChallenge();
}

bool GameLevelManager::CheckIsHaveTutChallenge() const {
  const GamePlayController& play = *GamePlayController::Instance();
  return play.tutWeeklyChallengeController->CheckIsCanShowTut() || play.tutRoyalPassController->CheckIsCanShowTut() ||
         play.tutorialCoinController->CheckIsCanShowTut() || play.tutDiamodChallengeController->CheckIsCanShowTut();
}

void GameLevelManager::NextTileTut() {
  if (UseProfile::CurrentLevel() == TutorialGamePlay::kLevel)
    GamePlayController::Instance()->tutCoreGameController->NextTut();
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
