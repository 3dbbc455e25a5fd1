/*
 * Starts the gameplay scene and passes calls on to whichever level is in play. OnCreated marks the
 * current scene, then Init runs on the first frame and starts the parts in a fixed order, with the
 * level loaded midway. Where tiles and birds differ, BirdLine::IsOn() picks the bird level or the
 * tile board at the time of the call. The pause pair checks `state` first, so a popup can neither
 * pause nor resume a level that has ended.
 */
#include "board/game_play_controller.h"

#include "birds/bird_line.h"
#include "birds/extral_play_controller.h"
#include "birds/level.h"
#include "birds/return_controller.h"
#include "board/boosters/item_controller.h"
#include "board/campaign_board_owner.h"
#include "board/configs.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/game_scene.h"
#include "board/level_data_configs.h"
#include "board/player_contain.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/core/log.h"
#include "engine/notices/event_bus.h"
#include "events/challenges/challenge_gameplay_controller.h"
#include "events/iq/score_iq_controller.h"
#include "events/ranking/iq_score_controller.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "foundation/util/keys/scene_name.h"
#include "services/config/remote_config_controller.h"
#include "services/segments/segment_controller.h"
#include "services/skill/skill_user_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/confirm_box.h"
#include "shell/popups/settings/dialogue_rate.h"
#include "shell/widgets/item_show_farme_controller.h"
#include "store/ads/admob_ads.h"
#include "store/suggestions/sugget_buy_item_controller.h"
#include "store/suggestions/sugget_buyer_in_game.h"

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
  // Has to run before the level loads: it empties the HUD's lists of booster buttons and goals,
  // and would drop any that were already spawned.
  gameScene->Init();
  suggetBuyItemController->Init();
  suggetBuyerInGame->Init();
  InitLevelPlay();
  returnController->Init();
  itemController->Init();
  extralPlayController->Init();
  scoreController->Init();
  iqScoreController->Init();
  itemShowFarmeController->Init();
  challengeGameplayController->Init();
  for (const Ref<TutorialFunController>& tutorial :
       {tutCoreGameController, tutItemsController, tutExtralController, tutWeeklyChallengeController,
        tutorialCoinController, tutRoyalPassController, tutDiamodChallengeController}) {
    tutorial->Init();
  }
  AdmobAds::Get().DestroyBanner();
  AdmobAds::Get().ShowBanner();
  MusicManager::Instance()->PlayBGMusicLevel();
}

void GamePlayController::InitLevelPlay() {
  // Kept within 1 to 1000, so 0 becomes 1 and 1250 becomes 1000. The tile record is not chosen by
  // this value: LoadLevelGame takes its path from CurrentLevelPlay.
  levelInd = std::clamp(UseProfile::CurrentLevel(), 1, kHighestLevelInd);
  Configs::ThisRun().gameState = Configs::GAME_STATE::START;
  LoadLevelGame();
}

void GamePlayController::LoadLevelGame() {
  if (BirdLine::IsOn()) return level->Init();
  const std::string path = LevelPath(UseProfile::CurrentLevelPlay());
  const std::optional<LevelDataConfigs> record = LevelDataConfigs::Load(path);
  const int floors = static_cast<int>(currentLevel->gameLevelScene->ListFloors().size());
  // An unreadable file counts as a fault too, so past the check below `record` is sure to hold a
  // value and can be dereferenced. The number of floors is that of the scene as built, 10 from
  // MakeBoard.
  const std::optional<std::string> fault =
      record ? record->FindFault(floors, IsShuffledLevel(UseProfile::CurrentLevel())) : "its file cannot be read";
  if (fault) {
    Log::Error("{} cannot be played: {}", path, *fault);
    RefuseLevel();
    return;
  }
  currentLevel->Init(*record);
}

void GamePlayController::RefuseLevel() {
  // A refused level never reaches currentLevel->Init, so the bar is put in its place here, before
  // the message opens. The message's one answer leads to the home scene.
  currentLevel->gameLevelScene->ConvertSlotGroupPosition();
  ConfirmBox::Setup().AddMessageYes(Localize("s_level_broken_title"), Localize("s_level_broken"),
                                    {this, [] { GameController::Instance()->LoadScene(SceneName::HOME_SCENE); }},
                                    Localize("s_home_home"));
}

void GamePlayController::PauseForPopup() {
  // In any other state, `Pause` included, nothing changes, so a second popup over the first has no
  // effect here.
  if (!IsPlaying()) return;
  state = StateGame::Pause;
  MusicManager::Instance()->PauseCoolDownSoundSource();
}

bool GamePlayController::ResumeAfterPopup() {
  if (state != StateGame::Pause) return false;
  state = StateGame::Playing;
  // The countdown sound returns only near the end: with 10 s left it plays, with 10.5 s it is not
  // started.
  if (currentLevel->TimeLeft() <= kCountdownSeconds) MusicManager::Instance()->PlayCoolDownSoundSource();
  return true;
}

void GamePlayController::OnSuggetEndLevel(const Action& actionEnd) {
  // Listening starts before either popup opens, so that its closing is not missed. At most one
  // opens: a due rating request returns before the purchase suggestion is tried, and when neither
  // is shown the action runs straight away.
  EventBus::Listen(EventID::CLOSE_POPUP, {this, [actionEnd] { actionEnd(); }});
  if (IsShowRate()) return DialogueRate::Setup(true).Show();
  if (!suggetBuyerInGame->OnEndLevel()) actionEnd();
}

bool GamePlayController::IsShowRate() {
  if (!UseProfile::CanShowRate()) return false;
  // The win has already moved the level on.
  const int levelWon = UseProfile::CurrentLevelPlay() - 1;
  const float first = RemoteConfigController::GetFloatConfig(RemoteConfigKeys::LEVEL_START_SHOW_RATE, kFirstRateLevel);
  // Up to the first level only an exact match counts, so with the fallback of 5, level 4 gives
  // false and level 5 true. Beyond it the fallbacks let 11, 21 and 31 through; 41 also ends in 1
  // but is past the maximum.
  if (static_cast<float>(levelWon) <= first) return static_cast<float>(levelWon) == first;
  return levelWon <= RemoteConfigController::GetIntConfig(RemoteConfigKeys::MAX_LEVEL_SHOW_RATE, kLastRateLevel) &&
         levelWon % kRateSpacing == 1;
}

void GamePlayController::SetTutSlotLayer() {
  // The level's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("SetTutSlotLayer");
  // The extra slot is a HUD button with a sorting of its own, so it is lifted apart from the tray,
  // and SetDefaultSlotLayer has to bring both back down.
  currentLevel->gameLevelScene->SetLayerUIBG();
  gameScene->SetTutAddSlot();
}

void GamePlayController::SetDefaultSlotLayer() {
  currentLevel->gameLevelScene->SetLayerDefaultBG();
  gameScene->SetDefAddSlot();
}

void GamePlayController::PauseLevel(bool isPause) {
  if (BirdLine::IsOn()) return level->PauseLevel(isPause);
  currentLevel->PauseLevel(isPause);
}

void GamePlayController::Revive() {
  if (!BirdLine::IsOn()) return currentLevel->Revive();
  // A bird level is lost only to an obstacle, and its clock never ends it: the revive clears the house and the
  // obstacle, and adds no time.
  level->Revive(false, true, true, false, 0);
}

int GamePlayController::HammerReward() const {
  return BirdLine::IsOn() ? level->HammerReward() : currentLevel->HammerReward();
}

int GamePlayController::CoinReward() const {
  return BirdLine::IsOn() ? 0 : CurrentSegment().coreGameData.config->levelConfig.coinEndLevel;
}

int GamePlayController::IdHardMode() const {
  return BirdLine::IsOn() ? level->levelConfig.idHardMode : currentLevel->IdHardMode();
}

int GamePlayController::StarWin() const { return BirdLine::IsOn() ? level->starWin : currentLevel->StarWin(); }

std::vector<RewardRandom> GamePlayController::GetItemYouMiss() const {
  return BirdLine::IsOn() ? level->GetItemYouMiss() : CampaignBoardOwner::ItemsMissed(*currentLevel);
}

// Only clears the run's openFeatureBox flag; no box is shown from here.
void GamePlayController::CheckShowFeatureBox() { GameController::ThisRun().openFeatureBox = false; }

}  // namespace pelmora
