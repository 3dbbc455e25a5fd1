/*
 * Lists all levels in a grid and starts the one chosen. FillGrid builds the items once after a
 * short delay, and the grid calls ShowRow to fill each row it shows from them. A tap on a cell
 * reaches SelectLevel through the popup's instance. Selecting and closing only note an action and
 * start hiding; HidePopup_Finished then carries it out, so typeAction must be set before HideView.
 */
#include "classic/popups/level_popup.h"

#include "classic/front_end_configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/play/game_play_scene.h"
#include "classic/scenes/scene_names.h"
#include "classic/services/admob_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "engine/ui/recycling_list.h"

namespace pelmora::classic {
namespace {

constexpr int kMostStars = 3;
constexpr int kStarsOfAllLevels = 3000;
constexpr float kGridDelay = 0.5f;
constexpr const char* kStarOn = "classic/star_on";
constexpr const char* kStarOff = "classic/star_off";

}  // namespace

void ItemLevel::OnCreate() {
  ui.btnLevel->OnPointerClickCallBack_Completed.Listen({this, [this] {
                                                          if (LevelPopup::Instance())
                                                            LevelPopup::Instance()->SelectLevel(infoLevel);
                                                        }});
}

void ItemLevel::SetInitItemLevel(const InfoLevel& info) {
  infoLevel = info;
  ShowInfoLevel();
}

void ItemLevel::ShowInfoLevel() {
  const int reached = FrontEndConfigs::ThisRun().currLevel;
  const int level = infoLevel.level;
  // Levels up to and including the reached one are open; hack mode opens the rest.
  const bool isOpen = level <= reached || FrontEndConfigs::ThisRun().isHackMode;
  ui.btnLevel->SetInteractable(isOpen);
  ui.iconLock->SetActive(!isOpen);
  ui.txtLevel->GetNode().SetActive(isOpen);
  ui.txtLevel->SetText(std::to_string(level));
  // The capped value is stored, so Info() gives it too: 3 or more becomes 3.
  if (infoLevel.star > 2) infoLevel.star = kMostStars;
  // The reached level shows no lit stars, whatever is recorded for it. An earlier level with 2
  // stars lights the first two images, and a negative count lights none.
  const int lit = level == reached ? 0 : std::max(infoLevel.star, 0);
  for (int i = 0; i < std::ssize(ui.listStars); ++i) {
    // Set in both directions, because the same cell can be filled again for another level.
    ui.listStars[i]->GetNode().SetActive(isOpen);
    ui.listStars[i]->SetSprite(Sprite(i < lit ? kStarOn : kStarOff));
  }
}

void LevelPopup::OnCreate() {
  ThisRun().instance = this;
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &LevelPopup::TouchClose});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, &LevelPopup::HidePopup_Finished});
  ui.grid->rowShown.Listen({this, [this](Node& row, int index) { ShowRow(row, index); }});
  StartRoutine(FillGrid());
}

Routine LevelPopup::FillGrid() {
  co_await Seconds(kGridDelay);
  std::vector<InfoLevel> all;
  // Levels count from 1, so items[i] holds level i + 1.
  for (int i = 0; i < FrontEndConfigs::MAX_LEVEL; ++i) all.push_back({i + 1, FrontEndConfigs::LevelStar(i + 1)});
  items = std::move(all);
  // Rounds up to whole rows: 12 levels make (12 + 4) / 5 = 3 rows, the last one partly filled.
  ui.grid->Reload((std::ssize(items) + kPerRow - 1) / kPerRow);
}

void LevelPopup::ShowRow(Node& row, int index) const {
  for (int column = 0; column < row.ChildCount(); ++column) {
    // Row 2, column 3 is item 13, which is level 14.
    const int item = index * kPerRow + column;
    Node& cell = row.Child(column);
    // Cells past the last level are hidden, and switched on again when the row is reused higher
    // up.
    cell.SetActive(item < std::ssize(items));
    if (item < std::ssize(items)) cell.Get<ItemLevel>()->SetInitItemLevel(items[item]);
  }
}

void LevelPopup::ShowLevelPopup() {
  GetNode().SetActive(true);
  InitViews();
}

void LevelPopup::InitViews() {
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  ui.txtCounStar->SetText(fmt::format("{}/{}", FrontEndConfigs::GetCountStars(), kStarsOfAllLevels));
  // Until FillGrid has run there is nothing to show, and it loads the grid itself.
  if (!items.empty()) ui.grid->Reload((std::ssize(items) + kPerRow - 1) / kPerRow);
  Sequence timeline(this);
  timeline.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  timeline.CallAt(0.4f, {this, [this] { ui.btnClose->ShowView(); }});
}

void LevelPopup::SelectLevel(const InfoLevel& info) {
  // A copy, since it is read only after the popup has hidden.
  infoLevelSelect = info;
  typeAction = LEVELPOPUP_ACTION_TYPE::SelectLevel;
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void LevelPopup::TouchClose() {
  typeAction = LEVELPOPUP_ACTION_TYPE::Close;
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void LevelPopup::HidePopup_Finished() {
  if (typeAction == LEVELPOPUP_ACTION_TYPE::SelectLevel) {
    FrontEndConfigs::ThisRun().currSelectLevel = infoLevelSelect.level;
    // The level chosen is the level played.
    GamePlayManager::ThisRun().askedLevel = infoLevelSelect.level;
    if (Ads().isInterstititalAds_Avaiable()) {
      // The load is owned by no popup, as this node is switched off just below while the advert
      // may still run.
      Ads().ShowInterstitialAd_CallBack({Owner::Forever(), [] { Scenes::Load(FrontScenes::kPlay); }});
    } else {
      Scenes::Load(FrontScenes::kPlay);
    }
  }
  // Reached for a choice and for a plain close alike.
  GetNode().SetActive(false);
}

}  // namespace pelmora::classic
