/*
 * Runs the lessons of levels 1 and 2: three steps that point at the tiles of a first match, then
 * one that points at the extra-slot button while the level clock is held.
 */
#include "board/tutorials/core_game_tutorials.h"

#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "board/item_tile.h"
#include "board/level_clock.h"
#include "engine/ui/layout.h"
#include "foundation/profile/use_profile.h"
#include "shell/widgets/item_ui.h"

namespace pelmora {

bool TutorialGamePlay::IsCanShowTut() { return UseProfile::CurrentLevel() == kLevel && TutorialBase::IsCanShowTut(); }

void TutorialGamePlay::StartTut() {
  ShowOverlay();
  // `at` throws when the list is too short, so it must hold three tiles for the last step's index
  // of 2.
  PointAt(GameLevelManager::Get().TutMatch3Tiles().at(TileIndex())->GetNode());
}

void TutorialGamePlay3::OnEndTut() {
  // The inherited ending only hides the overlay and marks nothing.
  MarkDone();
  TutorialGamePlay::OnEndTut();
}

bool TutorialGamePlayRemoveSlot::IsCanShowTut() {
  return UseProfile::CurrentLevel() == kLevel && TutorialBase::IsCanShowTut();
}

void TutorialGamePlayRemoveSlot::StartTut() {
  GamePlayController& play = *GamePlayController::Instance();
  ShowOverlay();
  Darken();
  play.SetTutSlotLayer();
  play.levelClock->Hold(true);
  play.gameScene->LayoutGruopItem().SetEnabled(false);
  PointAt(play.gameScene->GetItemUI(GiftType::AddSlotItem)->GetNode());
}

void TutorialGamePlayRemoveSlot::OnEndTut() {
  ShadedStep::OnEndTut();
  // Pairs with the hold in `StartTut`; without it the clock would stay stopped.
  GamePlayController::Instance()->levelClock->Hold(false);
}

}  // namespace pelmora
