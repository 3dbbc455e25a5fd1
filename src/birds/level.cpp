#include "birds/level.h"

#include "birds/extral_play_controller.h"
#include "board/boosters/item_controller.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"

namespace pelmora {

void Level::CheckAllBirdReady() {
  if (++numBirdCount != numBirdInLevel) return;
  GamePlayController& play = *GamePlayController::Instance();
  play.SetState(StateGame::Playing);
  play.itemController->ActiveItemSellectLevel();
}

void Level::Win() {
  if (std::exchange(isWon, true)) return;
  GamePlayController::Instance()->SetState(StateGame::Win);
  isHasBeenWinLevel = true;
}

void Level::Lose() {
  if (!std::exchange(isLose, true)) GamePlayController::Instance()->SetState(StateGame::Lose);
}

void Level::OnFrame() {
  const GamePlayController& play = *GamePlayController::Instance();
  if (isTempPauseLevel || !play.IsPlaying() || !play.extralPlayController->IsAllExtralReady()) return;
  timePlayLevel += FrameTime::Delta();
  play.gameScene->ShowTimePlayGame(ShownTime());
  play.gameScene->ChangeColorTimeLevelTxt(ShownTime(), false);
}

}  // namespace pelmora
