#include "board/game_play_controller.h"

#include "board/boosters/item_controller.h"
#include "board/configs.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/game_scene.h"
#include "board/level_in_play.h"
#include "board/player_contain.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/core/log.h"
#include "engine/notices/event_bus.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "services/config/remote_config_controller.h"
#include "services/skill/skill_user_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/settings/dialogue_rate.h"
#include "shell/widgets/item_show_farme_controller.h"

namespace pelmora {
namespace {

constexpr int kHighestLevelInd = 1000;
constexpr float kCountdownSeconds = 10;

constexpr float kFirstRateLevel = 5;
constexpr int kLastRateLevel = 31;
constexpr int kRateSpacing = 10;

}  // namespace

void GamePlayController::OnCreated() { GameController::ThisRun().currentScene = SceneType::GamePlay; }

void GamePlayController::Init() {
  GameController::ThisRun().skillUserController->OnLevelStart();
  playerContain->Init();
  gameScene->Init();
  for (const Callback<>& start : startsBeforeLevel) start();
  InitLevelPlay();
  itemController->Init();
  itemShowFarmeController->Init();
  for (const Callback<>& start : startsAfterLevel) start();
  for (const Ref<TutorialFunController>& tutorial :
       {tutCoreGameController, tutItemsController, tutExtralController, tutWeeklyChallengeController,
        tutorialCoinController, tutRoyalPassController, tutDiamodChallengeController}) {
    tutorial->Init();
  }
  showBanner();
  MusicManager::Instance()->PlayBGMusicLevel();
}

void GamePlayController::InitLevelPlay() {
  levelInd = std::clamp(UseProfile::CurrentLevel(), 1, kHighestLevelInd);
  Configs::ThisRun().gameState = Configs::GAME_STATE::START;
  levelInPlay->Start();
}

void GamePlayController::PauseForPopup() {
  if (!IsPlaying()) return;
  state = StateGame::Pause;
  MusicManager::Instance()->PauseCoolDownSoundSource();
}

bool GamePlayController::ResumeAfterPopup() {
  if (state != StateGame::Pause) return false;
  state = StateGame::Playing;
  if (currentLevel->TimeLeft() <= kCountdownSeconds) MusicManager::Instance()->PlayCoolDownSoundSource();
  return true;
}

void GamePlayController::OnSuggetEndLevel(const Action& actionEnd) {
  EventBus::Listen(EventID::CLOSE_POPUP, {this, [actionEnd] { actionEnd(); }});
  if (IsShowRate()) return DialogueRate::Setup(true).Show();
  if (!offerAfterWin || !offerAfterWin()) actionEnd();
}

bool GamePlayController::IsShowRate() {
  if (!UseProfile::CanShowRate()) return false;
  // The win has already moved the level on.
  const int levelWon = UseProfile::CurrentLevelPlay() - 1;
  const float first = RemoteConfigController::GetFloatConfig(RemoteConfigKeys::LEVEL_START_SHOW_RATE, kFirstRateLevel);
  if (static_cast<float>(levelWon) <= first) return static_cast<float>(levelWon) == first;
  return levelWon <= RemoteConfigController::GetIntConfig(RemoteConfigKeys::MAX_LEVEL_SHOW_RATE, kLastRateLevel) &&
         levelWon % kRateSpacing == 1;
}

void GamePlayController::SetTutSlotLayer() {
  // The level's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("SetTutSlotLayer");
  currentLevel->gameLevelScene->SetLayerUIBG();
  gameScene->SetTutAddSlot();
}

void GamePlayController::SetDefaultSlotLayer() {
  currentLevel->gameLevelScene->SetLayerDefaultBG();
  gameScene->SetDefAddSlot();
}

void GamePlayController::PauseLevel(bool isPause) { levelInPlay->PauseLevel(isPause); }
void GamePlayController::Revive() { levelInPlay->Revive(); }
int GamePlayController::HammerReward() const { return levelInPlay->HammerReward(); }
int GamePlayController::CoinReward() const { return levelInPlay->CoinReward(); }
int GamePlayController::IdHardMode() const { return levelInPlay->IdHardMode(); }
int GamePlayController::StarWin() const { return levelInPlay->StarWin(); }
std::vector<RewardRandom> GamePlayController::GetItemYouMiss() const { return levelInPlay->ItemsMissed(); }

void GamePlayController::CheckShowFeatureBox() { GameController::ThisRun().openFeatureBox = false; }

}  // namespace pelmora
