/*
 * Plays the "+N" that slides into its target. ShowStar resets the effect, places it, fades it in
 * and starts the slide; Arrive then flashes, fades it out and tells the caller.
 */
#include "home/chests/start_chest_effect.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "foundation/audio/music_manager.h"
#include "shell/effects/fx_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kFadeInTime = 0.3f;
constexpr float kStayTime = 0.5f;
constexpr float kSlideTime = 0.45f;
constexpr float kFadeOutTime = 0.2f;

}  // namespace

void StartChestEffect::Init() {
  ui.fxStarClaim->SetActive(false);
  GetNode().KillTweens();
  ui.canvasGruop->SetAlpha(0);
}

void StartChestEffect::ShowStar(Vec2 posStart, Vec2 /*posTrans*/, int star, Action actionStarDone) {
  // Clears what an earlier showing left behind, so the effect can be played again.
  Init();
  GetNode().SetWorldPosition(posStart);
  ui.numStarAddTxt->SetText("+" + std::to_string(star));
  ui.canvasGruop->Tween().Fade(1, kFadeInTime);
  // The delay runs alongside the fade-in: fully visible at 0.3 s, off at 0.5 s, there at 0.95 s.
  // The callback is captured by value because it outlives this call.
  Tween().MoveX(0, kSlideTime).Delay(kStayTime).Ease(Ease::InBack).Then({this, [this, actionStarDone] {
                                                                           Arrive(actionStarDone);
                                                                         }});
  MusicManager::Instance()->PlayOneShot(NameMusic::AppearStar, "star", appearStarSource);
}

void StartChestEffect::Arrive(const Action& actionStarDone) {
  ui.fxStarClaim->SetActive(true);
  ui.canvasGruop->Tween().Fade(0, kFadeOutTime);
  actionStarDone();
  MusicManager::Instance()->PlayOneShot(NameMusic::StarClaim, "star_claim", comeSource);
  // The node has reached its target by now, so the burst appears there.
  GameController::ThisRun()
      .fXController->GetFX(FXController::TypeFX::ClaimStarChestHome)
      .SetWorldPosition(GetNode().WorldPosition());
}

}  // namespace pelmora
