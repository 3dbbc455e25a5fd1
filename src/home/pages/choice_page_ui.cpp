/*
 * Switches a tab between its idle icon and its raised, highlighted look, and turns a tap into a
 * page change unless the pager is locked.
 */
#include "home/pages/choice_page_ui.h"

#include "engine/graphics/canvas_group.h"
#include "engine/ui/button.h"
#include "home/home_controller.h"
#include "home/pages/page_controller.h"

namespace pelmora {
namespace {

constexpr float kRestingY = 11;
constexpr float kChosenY = 25;
constexpr float kFadeTime = 0.15f;
constexpr float kRiseTime = 0.3f;

}  // namespace

void ChoicePageUI::Init(PageBase& page) {
  controller = page;
  ui.choiceBtn->clicked.Listen({this, &ChoicePageUI::OnClickChoicePage});
  // Gives each tab the unchosen look first; PageController::Init then highlights the home tab.
  OnHidePage();
  InitState();
}

void ChoicePageUI::OnClickChoicePage() const {
  PageController& pager = *HomeController::Instance()->pageController;
  if (!pager.isLockSpace) pager.ChangePage(controller->IdPage());
}

void ChoicePageUI::OnChoicePage() const {
  ui.iconObj->SetActive(false);
  // The highlight is fully visible after 0.15 s, halfway through the icon's rise from 11 to 25.
  ui.sellectGruop->Tween().Fade(1, kFadeTime);
  ui.circleIconSellect->Tween().MoveY(kChosenY, kRiseTime);
}

void ChoicePageUI::OnHidePage() const {
  ui.iconObj->SetActive(true);
  // Tweens must end before the values are set, or a running one would overwrite them.
  ui.sellectGruop->KillTweens();
  ui.circleIconSellect->KillTweens();
  ui.sellectGruop->SetAlpha(0);
  ui.circleIconSellect->SetY(kRestingY);
}

}  // namespace pelmora
