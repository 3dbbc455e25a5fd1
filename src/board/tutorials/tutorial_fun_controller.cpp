/*
 * Moves one cursor, currentIDTut, along the list of steps. StartTut sets it on the first step that
 * can show, and NextTut ends the step under it and moves it on by one. Init rewinds the cursor and
 * hands this controller to the steps that are in the list at that moment, so the list has to be
 * filled first.
 */
#include "board/tutorials/tutorial_fun_controller.h"

#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/tutorials/tutorial_base.h"
#include "engine/core/log.h"

namespace pelmora {

void TutorialFunController::Init() {
  currentIDTut = 0;
  for (const Ref<TutorialBase>& step : tutorials) step->Init(*this);
}

void TutorialFunController::StartTut() {
  // The tutorials' trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("StartTut");
  const auto first = std::ranges::find_if(tutorials, [](const auto& step) { return step->IsCanShowTut(); });
  // With no step to show, the cursor stays where it was.
  if (first == tutorials.end()) return;
  currentIDTut = first - tutorials.begin();
  (*first)->StartTut();
}

bool TutorialFunController::CheckIsCanShowTut() const {
  // The bound is tested first because the cursor equals the list's size once the last step has
  // ended.
  return currentIDTut < tutorials.size() && tutorials[currentIDTut]->IsCanShowTut();
}

void TutorialFunController::NextTut() {
  Log::Debug("NextTut");
  // This comes before the check below, so the bar and the tiles are given back even if the step
  // cannot end yet.
  if (const Ref<GamePlayController> play = GamePlayController::Instance()) {
    play->SetDefaultSlotLayer();
    play->currentLevel->SetDefLayerAllTiles();
  }
  if (!CheckIsCanShowTut() || !tutorials[currentIDTut]->IsCanEndTut()) return;
  // The cursor has already moved when OnEndTut runs, so a call back into this controller sees the
  // next step.
  tutorials[currentIDTut++]->OnEndTut();
  if (CheckIsCanShowTut()) tutorials[currentIDTut]->StartTut();
}

}  // namespace pelmora
