#include "shell/widgets/requirement_ui.h"

#include "engine/graphics/canvas_group.h"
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
// The card's place lies just under the level's clock, and the flights run to above the title: the card shows only
// once the drop in has passed them (its eased flight covers nine tenths of the way in a third of its time), and is
// gone before the flight away, which first dips, comes back up past its place.
constexpr float kShowAfter = 0.17f;
constexpr float kShowTime = 0.2f;
constexpr float kHideTime = 0.28f;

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
  ui.group->KillTweens();
  ui.group->SetAlpha(0);
  ui.group->Tween().Fade(1, kShowTime).Delay(kShowAfter);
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
  ui.group->KillTweens();
  ui.group->Tween().Fade(0, kHideTime);
  Tween()
      .MoveLocal({GetNode().LocalPosition().x, kOffScreenHeight}, kFlightTime)
      .Ease(Ease::InBack)
      .Then({this, leave});
}

Vec2 RequirementUI::InParent(Vec2 worldPoint) const { return GetNode().Parent()->ToWorld().Inverse().Map(worldPoint); }

}  // namespace pelmora
