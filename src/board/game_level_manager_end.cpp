#include "board/board_owner.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/item_tile.h"
#include "engine/core/log.h"

namespace pelmora {
namespace {

constexpr float kWinDelay = 0.5f;

// Within this time one more tile may still complete a triple.
constexpr float kLossTestDelay = 0.3f;
constexpr float kLossDelay = 1.5f;
constexpr int kFullBar = 0;

constexpr float kReviveUndoDelay = 0.5f;
constexpr float kReviveShuffleDelay = 0.1f;
constexpr int kReviveUndos = 3;

}  // namespace

Routine GameLevelManager::CheckGameWin() {
  const bool isFinished = CheckGameFinished();
  co_await Seconds(kWinDelay);
  if (isFinished) SetGameWin();
}

bool GameLevelManager::CheckGameFinished() const {
  // Tiles, not children: a floor or the crane's row may hold other nodes, such as the marker of the row's start.
  const auto tilesIn = [](const Node& holder) {
    return static_cast<int>(
        std::ranges::count_if(holder.Children(), [](const Node* child) { return child->Get<ItemTile>() != nullptr; }));
  };
  int onFloors = 0;
  for (const Ref<Node>& floor : gameLevelScene->ListFloors()) onFloors += tilesIn(*floor);
  return tile_rules::IsCleared(onFloors, static_cast<int>(listItemSlots.size()), tilesIn(gameLevelScene->CraneGroup()));
}

void GameLevelManager::SetGameWin() {
  // The level's end's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("GAME WIN");
  Win();
}

void GameLevelManager::Win() {
  if (std::exchange(isWon, true)) return;
  isStartCountdown = false;
  starWin = star;
  owner->OnWin(*this);
  gameLevelScene->Celebrate();
}

Routine GameLevelManager::CheckGameOver_IEnumerator() {
  co_await Seconds(kLossTestDelay);
  if (CheckGameOver() && owner->State() != StateGame::Lose) StartRoutine(SetGameOver());
}

bool GameLevelManager::CheckGameOver() const {
  Log::Debug("slotCount : {}", slotCount);
  return tile_rules::IsBarFull(slotCount, maxSlot);
}

Routine GameLevelManager::SetGameOver() {
  Log::Debug("GAME OVER");
  owner->OnBarFull();
  owner->PlayBoardSound("denied");
  gameLevelScene->ShakeBar();
  co_await Seconds(kLossDelay);
  Lose(kFullBar, true);
}

void GameLevelManager::Lose(int type, bool isLoseExtral) {
  if (std::exchange(isLose, true)) return;
  isStartCountdown = false;
  Log::Debug("========== Lose ============");
  owner->OnLose(*this, type, isLoseExtral);
}

Routine GameLevelManager::ReviveHandle() {
  co_await Seconds(kReviveUndoDelay);
  // A magnet that overfilled the bar never made its merge, and would make undo refuse.
  isSuggeting = false;
  owner->PlayBoardSound("revive");
  for (int i = 0; i < kReviveUndos; ++i) SetUndo(true);
  co_await Seconds(kReviveShuffleDelay);
  SetShuffle(true);
  isLose = false;
  isStartCountdown = true;
  owner->SetState(StateGame::Playing);
}

}  // namespace pelmora
