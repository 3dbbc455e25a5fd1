#include "classic/play/game_play_scene.h"

#include <algorithm>

#include "board/configs.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/level_data_configs.h"
#include "classic/front_end_configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/popups/buy_item_popup.h"
#include "classic/popups/lose_popup.h"
#include "classic/popups/pause_popup.h"
#include "classic/popups/win_popup.h"
#include "classic/scenes/scene_names.h"
#include "classic/services/sound_manager.h"
#include "classic/widgets/star_group.h"
#include "engine/core/log.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/localisation/localize.h"

namespace pelmora::classic {
namespace {

constexpr int kCampaignFiles = 242;
constexpr float kEndDelay = 0.6f;

using Help = FrontEndConfigs::ITEMHELP_TYPE;

}  // namespace

int CampaignFileOf(int level) { return (level - 1) % kCampaignFiles + 1; }
std::string CampaignPathOf(int level) { return fmt::format("LevelsJson/Level{}", CampaignFileOf(level)); }

int LevelToPlay(std::optional<int> asked, int stored) {
  return std::clamp(asked.value_or(stored), 1, FrontEndConfigs::MAX_LEVEL);
}

void GamePlayManager::OnCreate() {
  ThisRun().instance = this;
  // Every play starts with boosters enough, and never takes away what was bought.
  for (const Help help : EnumValues<Help>()) {
    FrontEndConfigs::SetCount_ItemHelp(help, std::max(FrontEndConfigs::GetCount_ItemHelp(help), kBoosterStock));
  }
  InitLevel();
  if (GamePlayScene::Instance()) GamePlayScene::Instance()->Init();
}

void GamePlayManager::InitLevel() {
  level = LevelToPlay(std::exchange(ThisRun().askedLevel, std::nullopt), Prefs::GetInt("CURR_LEVEL", 0));
  Configs::ThisRun().gameState = Configs::GAME_STATE::START;
}

// The board deals the file's kinds anew where the campaign does.
void GamePlayManager::LoadLevelGame() {
  if (level == 0) level = 1;
  const std::string path = CampaignPathOf(level);
  const std::optional<LevelDataConfigs> file = LevelDataConfigs::Load(path);
  const int floors = static_cast<int>(board->gameLevelScene->ListFloors().size());
  const std::optional<std::string> fault =
      file ? file->FindFault(floors, IsShuffledLevel(CampaignFileOf(level))) : "its file cannot be read";
  if (fault) {
    Log::Error("The level {} cannot be played from {}: {}", level, path, *fault);
    board->gameLevelScene->ConvertSlotGroupPosition();
    isRefused = true;
    return;
  }
  board->Init(*file);
}

void GamePlayScene::Init() {
  isRevive = false;
  boardState = StateGame::Loading;
}

void GamePlayScene::OnFirstFrame() {
  ui.btnUndo->OnPointerClickCallBack_Completed.Listen({this, &GamePlayScene::TouchUndo});
  ui.btnSuggest->OnPointerClickCallBack_Completed.Listen({this, &GamePlayScene::TouchSuggest});
  ui.btnShuffle->OnPointerClickCallBack_Completed.Listen({this, &GamePlayScene::TouchShuffle});
  ui.btnPause->OnPointerClickCallBack_Completed.Listen({this, &GamePlayScene::TouchPause});
  const int level = GamePlayManager::Instance() ? GamePlayManager::Instance()->Level() : 1;
  ui.txtLevel->SetText(Localize("s_front_level", level));
  ShowBoosterCounts();
  // The HUD plays while the board deals; the board takes taps once its last tile has landed.
  ui.starGroup->InitStarGroup(ConfigLevelGame{});
  Configs::ThisRun().gameState = Configs::GAME_STATE::PLAYING;
}

void GamePlayScene::ShowBoosterCounts() {
  ui.txtUndo->SetText(std::to_string(FrontEndConfigs::GetCount_ItemHelp(Help::UNDO)));
  ui.txtSuggest->SetText(std::to_string(FrontEndConfigs::GetCount_ItemHelp(Help::SUGGEST)));
  ui.txtShuffle->SetText(std::to_string(FrontEndConfigs::GetCount_ItemHelp(Help::SHUFFLE)));
}

GameLevelManager& GamePlayScene::Board() { return GamePlayManager::Instance()->currentLevel(); }

int GamePlayScene::CampaignLevel() const { return CampaignFileOf(GamePlayManager::Instance()->Level()); }

StateGame GamePlayScene::State() const {
  if (boardState == StateGame::Playing && Configs::ThisRun().gameState != Configs::GAME_STATE::PLAYING)
    return StateGame::Pause;
  return boardState;
}

// A pause that opened while the board dealt still holds when play begins.
void GamePlayScene::SetState(StateGame value) {
  boardState = value;
  if (value == StateGame::Playing && Configs::ThisRun().gameState != Configs::GAME_STATE::PAUSE) {
    Configs::ThisRun().gameState = Configs::GAME_STATE::PLAYING;
  }
}

void GamePlayScene::PauseForPopup() {
  if (IsPlaying()) Configs::ThisRun().gameState = Configs::GAME_STATE::PAUSE;
}

bool GamePlayScene::ResumeAfterPopup() {
  if (State() != StateGame::Pause) return false;
  Configs::ThisRun().gameState = Configs::GAME_STATE::PLAYING;
  return true;
}

std::optional<float> GamePlayScene::OnMatch() {
  PlayFrontSound(&SoundManager::PlaySound_Clear);
  ui.starGroup->AddScore();
  return std::nullopt;
}

void GamePlayScene::OnTileReleased() { PlayFrontSound(&SoundManager::PlaySound_BlockClick); }

// The front end's own click and clear come with the release and the match; its effects stand in for the rest.
void GamePlayScene::PlayBoardSound(const std::string& clip) {
  if (clip == "deal") PlayFrontSound(&SoundManager::PlaySound_ShowBoard);
  if (clip == "tile_land") PlayFrontSound(&SoundManager::PlaySound_BlockMoveFinish);
  if (clip == "warning") PlayFrontSound(&SoundManager::PlaySound_NoMoreMove);
  if (clip == "revive") PlayFrontSound(&SoundManager::PlaySound_FreeBlock);
}

void GamePlayScene::OnStartPlay() { SetState(StateGame::Playing); }

void GamePlayScene::OnWin(GameLevelManager&) {
  boardState = StateGame::Win;
  Routines::After(Seconds(kEndDelay), {this, &GamePlayScene::SetGameWin});
}

// The board has already shaken its full bar for a while.
void GamePlayScene::OnLose(GameLevelManager&, int, bool) { SetGameLose(); }

namespace {

// Spends one of the front end's boosters on an action that may refuse; none acts while play stands still.
void UseBooster(const BoardOwner& owner, Help help, const std::function<bool()>& action) {
  if (!owner.IsPlaying()) return;
  const int count = FrontEndConfigs::GetCount_ItemHelp(help);
  if (count <= 0) {
    if (BuyItemPopup::Instance()) BuyItemPopup::Instance()->OpenBuyItemPopup(help);
    return;
  }
  if (action()) FrontEndConfigs::SetCount_ItemHelp(help, count - 1);
}

}  // namespace

void GamePlayScene::TouchUndo() {
  Log::Debug("Touch Undo");
  UseBooster(*this, Help::UNDO, [] { return Board().SetUndo(true); });
  ShowBoosterCounts();
}

void GamePlayScene::TouchSuggest() {
  Log::Debug("Touch Suggest");
  UseBooster(*this, Help::SUGGEST, [] { return Board().SetSuggest(true); });
  ShowBoosterCounts();
}

void GamePlayScene::TouchShuffle() {
  UseBooster(*this, Help::SHUFFLE, [] { return Board().SetShuffle(true); });
  ShowBoosterCounts();
}

// Also while the board deals, and when the level could not be laid out, so that it still has a way home; never once
// the level is ending.
void GamePlayScene::TouchPause() {
  if (Configs::ThisRun().gameState != Configs::GAME_STATE::PLAYING &&
      Configs::ThisRun().gameState != Configs::GAME_STATE::START)
    return;
  if (boardState == StateGame::Win || boardState == StateGame::Lose) return;
  ui.pausePopup->OpenPausePopup(GamePlayManager::Instance()->Level());
}

void GamePlayScene::SetGameWin() {
  if (Configs::ThisRun().gameState == Configs::GAME_STATE::WIN) return;
  Configs::ThisRun().gameState = Configs::GAME_STATE::WIN;
  Log::Debug("Win roi day !!");
  const int level = GamePlayManager::Instance()->Level();
  FrontEndConfigs::SetCurrLevel(level + 1);
  FrontEndConfigs::ThisRun().currSelectLevel = FrontEndConfigs::ThisRun().currLevel;
  ui.winPopup->ShowWinPopup(level, ui.starGroup->GetCurrStar(), 0);
}

void GamePlayScene::SetGameLose() {
  if (Configs::ThisRun().gameState == Configs::GAME_STATE::LOSE) return;
  Configs::ThisRun().gameState = Configs::GAME_STATE::LOSE;
  ui.losePopup->ShowLosePopup(GamePlayManager::Instance()->Level(), isRevive);
}

// The board frees places of the bar and then plays on.
void GamePlayScene::Revive() { Board().Revive(); }

}  // namespace pelmora::classic
