#include "board/boosters/item_controller.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "board/level_data_configs.h"
#include "engine/core/log.h"
#include "events/challenges/challenge_gameplay_controller.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/reward_random.h"
#include "foundation/profile/skill/skill_user_controller.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/saturating.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/story/data_user_story.h"
#include "online/context.h"
#include "services/analytics/analytics_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/pasue_box.h"
#include "shell/popups/level/revive_box.h"
#include "shell/popups/level/win_box.h"

namespace pelmora {
namespace {

constexpr float kWinDelay = 0.5f;
constexpr float kRewardDelay = 1;

// Within this time one more tile may still complete a triple.
constexpr float kLossTestDelay = 0.3f;
constexpr float kLossDelay = 1.5f;
constexpr float kReviveOfferDelay = 0.45f;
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
  GamePlayController& play = *GamePlayController::Instance();
  isStartCountdown = false;
  play.SetState(StateGame::Win);
  PasueBox::DismissPauseMenus();

  const int levelWon = UseProfile::CurrentLevel();
  UseProfile::SetCurrentLevel(std::min(levelWon, Context::MAX_LEVEL - 1) + 1);
  UseProfile::SetCurrentLevelPlay(UseProfile::CurrentLevel());
  play.challengeGameplayController->WinLevel();
  StartRoutine(WinHandle());
  AnalyticsController::LogLevelEnd(levelWon, UnlockCondition::Normal, true);
  MusicManager::Instance()->PauseCoolDownSoundSource();
  GameController::ThisRun().skillUserController->OnLevelWon(play.itemController->IsUsedItem());
  gameLevelScene->Celebrate();
}

// The goods are saved in the frame that moves the level on, so leaving during the celebration cannot lose them.
Routine GameLevelManager::WinHandle() {
  starWin = star;
  StartChestController::SetCurrentStar(SaturatingAdd(StartChestController::CurrentStar(), star));
  LevelChestController::SetCurrentLevelChest(SaturatingAdd(LevelChestController::CurrentLevelChest(), 1));
  DataUserStory::SetCurrentHammer(SaturatingAdd(DataUserStory::CurrentHammer(), HammerReward()));
  const int coins = CurrentSegment().coreGameData.config->levelConfig.coinEndLevel;
  if (coins > 0) GiftDatabase::Claim(GiftType::Coin, coins, Reason::x_coin_end_level);

  co_await Seconds(kRewardDelay);
  MusicManager::Instance()->PlayWinSound();
  WinBox::UpdateIQScore();
  WinBox::Setup().Show(star, static_cast<int>(TimeLeft()));
  GameController::ThisRun().skillUserController->OnWinPaid(star);
}

Routine GameLevelManager::CheckGameOver_IEnumerator() {
  co_await Seconds(kLossTestDelay);
  if (CheckGameOver() && GamePlayController::Instance()->State() != StateGame::Lose) StartRoutine(SetGameOver());
}

bool GameLevelManager::CheckGameOver() const {
  Log::Debug("slotCount : {}", slotCount);
  return tile_rules::IsBarFull(slotCount, maxSlot);
}

Routine GameLevelManager::SetGameOver() {
  Log::Debug("GAME OVER");
  GamePlayController::Instance()->SetState(StateGame::Lose);
  PasueBox::DismissPauseMenus();
  gameLevelScene->ShakeBar();
  co_await Seconds(kLossDelay);
  Lose(kFullBar, true);
}

void GameLevelManager::Lose(int type, bool isLoseExtral) {
  if (std::exchange(isLose, true)) return;
  isStartCountdown = false;
  Log::Debug("========== Lose ============");
  AnalyticsController::LogLevelEnd(UseProfile::CurrentLevel(), UnlockCondition::Normal, false);
  MusicManager::Instance()->PauseCoolDownSoundSource();
  MusicManager::Instance()->PlayLoseSound();
  const auto offerRevive = [this, type, isLoseExtral] {
    ReviveBox::Setup().Show(type, GetItemYouMiss(), isLoseExtral, fmt::format("{}/{}", doneTile, totalTile));
  };
  Routines::After(Seconds(kReviveOfferDelay), {this, offerRevive});
}

Routine GameLevelManager::ReviveHandle() {
  co_await Seconds(kReviveUndoDelay);
  // A magnet that overfilled the bar never made its merge, and would make undo refuse.
  isSuggeting = false;
  PlaySound("revive");
  for (int i = 0; i < kReviveUndos; ++i) SetUndo(true);
  co_await Seconds(kReviveShuffleDelay);
  SetShuffle(true);
  isLose = false;
  isStartCountdown = true;
  GamePlayController::Instance()->SetState(StateGame::Playing);
}

std::vector<RewardRandom> GameLevelManager::GetItemYouMiss() const {
  std::vector<RewardRandom> missed{
      {GiftType::Health, 1}, {GiftType::StarCampain, -1}, {GiftType::HammerStory, HammerReward()}};
  const auto pending = GamePlayController::Instance()->challengeGameplayController->PendingItems();
  missed.insert(missed.end(), pending.begin(), pending.end());
  return missed;
}

}  // namespace pelmora
