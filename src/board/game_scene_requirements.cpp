/*
 * Keeps the row of bird requirement widgets: each is parked off screen when it is spawned, slides
 * to its place once play has begun, and moves up when an earlier one is complete. The index in
 * requirementsUI gives the place, so the order of spawning is the order on screen.
 */
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "shell/widgets/requirement_ui.h"

namespace pelmora {
namespace {

constexpr Vec2 kOffScreen{0, 1000};
constexpr float kEntryInterval = 0.3f;

}  // namespace

void GameScene::SpawnRequirement(int idBird, const Sprite& iconBird, int numRequire) {
  RequirementUI& widget = MakeRequirementUI(*ui.requirementUIParent);
  widget.Init(idBird, iconBird, numRequire);
  widget.onGone = {this, &GameScene::ReSortRequirement};
  // The size is read before the push, so the first widget gets place 0 and the second place 1.
  widget.GetNode().SetWorldPosition(RequirementPlace(requirementsUI.size()) + kOffScreen);
  requirementsUI.push_back({idBird, widget});
}

Routine GameScene::ShowRequirement() {
  co_await Until([] { return GamePlayController::Instance()->IsPlaying(); });
  for (size_t i = 0; i < requirementsUI.size(); ++i) {
    co_await Seconds(kEntryInterval);
    requirementsUI.at(i).widget->StartAnim(RequirementPlace(i));
  }
}

Ref<RequirementUI> GameScene::GetRequirementUI(int idBird) const {
  const auto found = std::ranges::find(requirementsUI, idBird, &Requirement::idBird);
  return found == requirementsUI.end() ? nullptr : found->widget;
}

void GameScene::ReSortRequirement() {
  for (size_t place = 0; const Requirement& requirement : requirementsUI) {
    // The place advances past unfinished widgets only: with the first of three complete, the other
    // two move to places 0 and 1.
    if (!requirement.widget->IsComplete()) requirement.widget->ResortRequirement(RequirementPlace(place++));
  }
}

}  // namespace pelmora
