#include "shell/widgets/requirement_ui.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/audio/music_manager.h"
#include "shell/effects/fx_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kOffScreenHeight = 250;
constexpr float kFlightTime = 0.5f;
constexpr float kSlideTime = 0.3f;
constexpr float kTickTime = 0.5f;
constexpr float kNumberPunch = 1.8f;
constexpr float kNumberPunchTime = 0.2f;
constexpr float kIconPunch = 1.2f;
constexpr float kIconPunchTime = 0.3f;

}  // namespace

void RequirementUI::Init(int idBird, const Sprite& icon, int numRequire) {
  idBirdRequire = idBird;
  isComplete = false;
  ui.iconImg->SetSprite(icon).GetNode().SetScale(1);
  ui.requireTxt->SetText(std::to_string(numRequire));
}

void RequirementUI::StartAnim(Vec2 position) const {
  Node& node = GetNode();
  const float x = node.LocalPosition().x;
  node.KillTweens();
  node.SetLocalPosition({x, kOffScreenHeight})
      .Tween()
      .MoveLocal({x, InParent(position).y}, kFlightTime)
      .Ease(Ease::OutBack);
}

void RequirementUI::ResortRequirement(Vec2 position) const {
  GetNode().KillTweens();
  Tween().MoveLocal({InParent(position).x, GetNode().LocalPosition().y}, kSlideTime).Ease(Ease::InBack);
}

void RequirementUI::AddRequire(int idBird, int numRequire) const {
  if (idBird != idBirdRequire) return;
  Node& number = ui.requireTxt->SetText(std::to_string(numRequire)).GetNode();
  number.KillTweens();
  number.SetScale(1).Tween().Scale(kNumberPunch, kNumberPunchTime).Loops(2, Loop::Yoyo);
}

void RequirementUI::CompleteRequireTicked(int idBird) const {
  if (idBird == idBirdRequire) ui.tickedImg->GetNode().SetActive(true).Tween().Scale(1, kTickTime);
}

void RequirementUI::CompleteRequire(int idBird) {
  if (idBird != idBirdRequire || isComplete) return;
  isComplete = true;
  Node& icon = ui.iconImg->GetNode();
  GameController::ThisRun()
      .fXController->GetFX(FXController::TypeFX::DoneRequiremnent)
      .SetWorldPosition(icon.WorldPosition());
  PlaySound("goal_done");
  icon.KillTweens();
  icon.Tween().Scale(kIconPunch, kIconPunchTime).Then({this, &RequirementUI::FlyAway});
}

void RequirementUI::FlyAway() {
  const auto leave = [this] {
    SetActive(false);
    onGone();
  };
  ui.iconImg->Tween().Scale(1, kIconPunchTime);
  Tween()
      .MoveLocal({GetNode().LocalPosition().x, kOffScreenHeight}, kFlightTime)
      .Ease(Ease::InBack)
      .Then({this, leave});
}

Vec2 RequirementUI::InParent(Vec2 worldPoint) const { return GetNode().Parent()->ToWorld().Inverse().Map(worldPoint); }

}  // namespace pelmora
