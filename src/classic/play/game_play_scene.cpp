#include "classic/play/game_play_scene.h"

#include <algorithm>

#include "board/configs.h"
#include "board/level_data_configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/play/classic_board.h"
#include "classic/popups/buy_item_popup.h"
#include "classic/popups/lose_popup.h"
#include "classic/popups/pause_popup.h"
#include "classic/popups/win_popup.h"
#include "classic/scenes/scene_names.h"
#include "classic/widgets/star_group.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/localisation/localize.h"

namespace pelmora::classic {
namespace {

constexpr int kCampaignFiles = 242;
constexpr int kRevivePlaces = 3;
constexpr float kEndDelay = 0.6f;

using Help = Configs::ITEMHELP_TYPE;

}  // namespace

int CampaignFileOf(int level) { return (level - 1) % kCampaignFiles + 1; }
std::string CampaignPathOf(int level) { return fmt::format("LevelsJson/Level{}", CampaignFileOf(level)); }

int LevelToPlay(std::optional<int> asked, int stored) {
  return std::clamp(asked.value_or(stored), 1, Configs::MAX_LEVEL);
}

void GamePlayManager::OnCreate() {
  instance = this;
  // Every play starts with boosters enough, and never takes away what was bought.
  for (const Help help : EnumValues<Help>()) {
    Configs::SetCount_ItemHelp(help, std::max(Configs::GetCount_ItemHelp(help), kBoosterStock));
  }
  InitLevel();
  if (GamePlayScene::instance) GamePlayScene::instance->Init();
}

void GamePlayManager::InitLevel() {
  level = LevelToPlay(std::exchange(askedLevel, std::nullopt), Prefs::GetInt("CURR_LEVEL", 0));
  Configs::gameState = Configs::GAME_STATE::START;
  LoadLevelGame();
}

void GamePlayManager::LoadLevelGame() {
  if (level == 0) level = 1;
  const std::string path = CampaignPathOf(level);
  std::optional<LevelDataConfigs> file = LevelDataConfigs::Load(path);
  if (!file || file->listTilePosition.empty()) {
    Log::Error("The level {} has no board in {}", level, path);
    return;
  }
  // Such a file's kinds are dealt anew for each play, as the campaign does.
  if (IsShuffledLevel(CampaignFileOf(level))) {
    std::vector<int> kinds = MakeKindPool(file->listItemOnMap, static_cast<int>(file->listTilePosition.size()));
    for (size_t i = 0; i + 1 < kinds.size(); ++i) std::swap(kinds[i], kinds[i + Random::Index(kinds.size() - i)]);
    for (size_t i = 0; i < file->listTilePosition.size() && i < kinds.size(); ++i) {
      file->listTilePosition[i].w = static_cast<float>(kinds[i]);
    }
  }
  board->Load(*file);
}

void GamePlayScene::Init() { isRevive = false; }

void GamePlayScene::OnFirstFrame() {
  ui.btnUndo->OnPointerClickCallBack_Completed.Listen({this, &GamePlayScene::TouchUndo});
  ui.btnSuggest->OnPointerClickCallBack_Completed.Listen({this, &GamePlayScene::TouchSuggest});
  ui.btnShuffle->OnPointerClickCallBack_Completed.Listen({this, &GamePlayScene::TouchShuffle});
  ui.btnPause->OnPointerClickCallBack_Completed.Listen({this, &GamePlayScene::TouchPause});
  ui.board->won.Listen({this, [this] { Routines::After(Seconds(kEndDelay), {this, &GamePlayScene::SetGameWin}); }});
  ui.board->lost.Listen({this, [this] { Routines::After(Seconds(kEndDelay), {this, &GamePlayScene::SetGameLose}); }});
  ui.board->matched.Listen({this, [this] { ui.starGroup->AddScore(); }});
  const int level = GamePlayManager::instance ? GamePlayManager::instance->Level() : 1;
  ui.txtLevel->SetText(Localize("s_front_level", level));
  ShowBoosterCounts();
  StartPlay();
}

void GamePlayScene::StartPlay() {
  if (!ui.board->IsLoaded()) return;
  ui.starGroup->InitStarGroup(ConfigLevelGame{});
  Configs::gameState = Configs::GAME_STATE::PLAYING;
  ui.board->SetPlaying(true);
}

void GamePlayScene::ShowBoosterCounts() {
  ui.txtUndo->SetText(std::to_string(Configs::GetCount_ItemHelp(Help::UNDO)));
  ui.txtSuggest->SetText(std::to_string(Configs::GetCount_ItemHelp(Help::SUGGEST)));
  ui.txtShuffle->SetText(std::to_string(Configs::GetCount_ItemHelp(Help::SHUFFLE)));
}

namespace {

// Spends one of the front end's boosters on an action that may refuse.
void UseBooster(Help help, const std::function<bool()>& action) {
  const int count = Configs::GetCount_ItemHelp(help);
  if (count <= 0) {
    if (BuyItemPopup::instance) BuyItemPopup::instance->OpenBuyItemPopup(help);
    return;
  }
  if (action()) Configs::SetCount_ItemHelp(help, count - 1);
}

}  // namespace

void GamePlayScene::TouchUndo() {
  Log::Debug("Touch Undo");
  UseBooster(Help::UNDO, [this] { return ui.board->Undo(); });
  ShowBoosterCounts();
}

void GamePlayScene::TouchSuggest() {
  Log::Debug("Touch Suggest");
  UseBooster(Help::SUGGEST, [this] { return ui.board->Hint(); });
  ShowBoosterCounts();
}

void GamePlayScene::TouchShuffle() {
  UseBooster(Help::SHUFFLE, [this] { return ui.board->Shuffle(); });
  ShowBoosterCounts();
}

// Also before play has begun, so that a level that could not be laid out still has a way home.
void GamePlayScene::TouchPause() {
  if (Configs::gameState != Configs::GAME_STATE::PLAYING && Configs::gameState != Configs::GAME_STATE::START) return;
  ui.pausePopup->OpenPausePopup(GamePlayManager::instance->Level());
}

void GamePlayScene::SetGameWin() {
  if (Configs::gameState == Configs::GAME_STATE::WIN) return;
  Configs::gameState = Configs::GAME_STATE::WIN;
  Log::Debug("Win roi day !!");
  ui.board->SetPlaying(false);
  const int level = GamePlayManager::instance->Level();
  Configs::SetCurrLevel(level + 1);
  Configs::currSelectLevel = Configs::currLevel;
  ui.winPopup->ShowWinPopup(level, ui.starGroup->GetCurrStar(), 0);
}

void GamePlayScene::SetGameLose() {
  if (Configs::gameState == Configs::GAME_STATE::LOSE) return;
  Configs::gameState = Configs::GAME_STATE::LOSE;
  ui.board->SetPlaying(false);
  ui.losePopup->ShowLosePopup(GamePlayManager::instance->Level(), isRevive);
}

void GamePlayScene::Revive() {
  ui.board->Revive(kRevivePlaces);
  Configs::gameState = Configs::GAME_STATE::PLAYING;
  ui.board->SetPlaying(true);
}

}  // namespace pelmora::classic
