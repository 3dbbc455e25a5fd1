/*
 * Introduces boosters, both on the HUD during a level and on the level-start box. `OnBirdReady`
 * prepares the board for a step that is due; the step then shades the screen, points at its
 * booster and undoes its changes to the level when it ends. A step is due only on its booster's
 * unlock level and until it has been marked as done.
 */
#include "board/tutorials/booster_tutorials.h"

#include "birds/level.h"
#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "board/item_tile.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/booster_settings.h"
#include "shell/widgets/item_ui.h"

namespace pelmora {

void TutItemInGameController::OnBirdReady() {
  GamePlayController& play = *GamePlayController::Instance();
  for (const Ref<TutorialBase>& step : tutorials) {
    if (!step->IsCanShowTut()) continue;
    play.SetTutSlotLayer();
    play.currentLevel->BlockClickTile();
    if (step != tutorials.front()) continue;
    // Comes after `BlockClickTile`, so that this one tile takes taps again. The level's tile list
    // must not be empty here.
    ItemTile& tile = *play.currentLevel->ListItemTileDatas().back().itemTile;
    tile.SetItemTileLayerTut(false);
    tile.SetTouchItemTile(true);
  }
}

bool BoosterStep::IsCanShowTut() {
  return UseProfile::CurrentLevel() == UnlockLevelOf(typeItem) && TutorialBase::IsCanShowTut();
}

void TutorialItemInGame::StartTut() {
  const GamePlayController& play = *GamePlayController::Instance();
  ShowOverlay();
  Darken();
  play.level->isTempPauseLevel = true;
  // The layout is switched off before the button is lifted, so that it does not rearrange the
  // buttons meanwhile.
  play.gameScene->LayoutGruopItem().SetEnabled(false);
  play.gameScene->LiftItemUI(typeItem, true);
  PointAt(play.gameScene->GetItemUI(typeItem)->GetNode());
  PlaySound("unlock");
}

void TutorialItemInGame::OnEndTut() {
  const GamePlayController& play = *GamePlayController::Instance();
  ShadedStep::OnEndTut();
  play.level->isTempPauseLevel = false;
  play.gameScene->LiftItemUI(typeItem, false);
}

void TutorialCampainBox::Init(TutorialFunController& owner) {
  BoosterStep::Init(owner);
  for (const Ref<Button>& button : continueBtns) button->clicked.Listen({this, &TutorialCampainBox::OnClickContinue});
}

void TutorialCampainBox::StartTut() {
  ShowOverlay();
  Darken();
  // `ShowOverlay` has just brought the overlay to the front, so the slot must be raised after it
  // or it would lie under the shade.
  itemUI->GetNode().BringToFront();
  PointAt(itemUI->GetNode());
}

void TutorialCampainBox::OnClickContinue() {
  // The listeners stay on the continue buttons for every level, so without this check any later
  // tap would tick the booster again.
  if (!IsCanShowTut()) return;
  UseProfile::UseItem(typeItem, true);
  itemUI->InitState();
  controller->NextTut();
}

}  // namespace pelmora
