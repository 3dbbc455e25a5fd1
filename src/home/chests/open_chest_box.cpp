/*
 * Leads the player through a chest in two taps. Setup resets the box, and Show starts the chest's
 * entrance; once it has appeared, the first hint and tap area come on. The tap goes to OpenChest,
 * and when the rewards have landed the second hint and the claim button take over.
 */
#include "home/chests/open_chest_box.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {
namespace {

constexpr float kHintInTime = 0.5f;
constexpr float kHintOutTime = 0.3f;

}  // namespace

OpenChestBox& OpenChestBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<OpenChestBox>(PathPopups::OPEN_CHEST_BOX);
  box.InitState();
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void OpenChestBox::Init() {
  ChestBox::Init();
  ui.tabToOpenBtn->clicked.Listen({this, &OpenChestBox::OnClickOpenChest});
}

void OpenChestBox::InitState() {
  ChestBox::InitState();
  SetUpTween();
  // Off until the chest has appeared, so that an early tap cannot open it.
  ui.tabToOpenBtn->SetActive(false);
}

void OpenChestBox::OnChestAppearDone() {
  SetUpTween();
  ui.tabToOpenGruop->Tween().Fade(1, kHintInTime);
  ui.tabToOpenBtn->SetActive(true);
  PlayAnim(IDLE_PRE_OPEN, true);
}

void OpenChestBox::OnClickOpenChest() {
  SetUpTween();
  // SetUpTween has just hidden the hint, so it is put back to full before fading out, even if the
  // tap came halfway through its fade-in.
  ui.tabToOpenGruop->SetAlpha(1);
  ui.tabToOpenGruop->Tween().Fade(0, kHintOutTime);
  // Turned off before opening, so that a second tap does not open the chest again.
  ui.tabToOpenBtn->SetActive(false);
  OpenChest();
}

void OpenChestBox::OnRewardsLanded() {
  SetUpTween();
  if (Label* const hint = ui.tabToClaimGruop->GetNode().Get<Label>()) WordClaimHint(*hint);
  ui.tabToClaimGruop->Tween().Fade(1, kHintInTime);
  stage.tabToClaimBtn->SetActive(true);
}

void OpenChestBox::SetUpTween() const {
  for (const Ref<CanvasGroup>& hint : {ui.tabToOpenGruop, ui.tabToClaimGruop}) {
    // Killed first, or a running fade would overwrite the alpha set next.
    hint->KillTweens();
    hint->SetAlpha(0);
  }
}

}  // namespace pelmora
