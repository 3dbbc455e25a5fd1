#include "birds/level.h"

#include "birds/extral_play_controller.h"
#include "board/boosters/item_controller.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "events/challenges/challenge_gameplay_controller.h"

namespace pelmora {

void Level::CheckAllBirdReady() {
  if (++numBirdCount != numBirdInLevel) return;
  GamePlayController& play = *GamePlayController::Instance();
  play.challengeGameplayController->SpawnItems();
  play.SetState(StateGame::Playing);
  play.itemController->ActiveItemSellectLevel();
}

void Level::Win() {
  if (std::exchange(isWon, true)) return;
  GamePlayController::Instance()->SetState(StateGame::Win);
  GamePlayController::Instance()->challengeGameplayController->WinLevel();
  isHasBeenWinLevel = true;
}

void Level::Lose() {
  if (!std::exchange(isLose, true)) GamePlayController::Instance()->SetState(StateGame::Lose);
}

float Level::GetPercentRequirementFound() const {
  int found = 0;
  int required = 0;
  for (const auto& [kind, goal] : requirements) {
    found += goal.numFound;
    required += goal.numRequire;
  }
  return required == 0 ? 0 : static_cast<float>(found) / static_cast<float>(required);
}

void Level::OnFrame() {
  const GamePlayController& play = *GamePlayController::Instance();
  if (isTempPauseLevel || !play.IsPlaying() || !play.extralPlayController->IsAllExtralReady()) return;
  timePlayLevel += FrameTime::Delta();
  play.gameScene->ShowTimePlayGame(ShownTime());
  play.gameScene->ChangeColorTimeLevelTxt(ShownTime(), false);
}

}  // namespace pelmora
