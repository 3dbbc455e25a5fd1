/*
 * Fills in a build button's picture and price, then pops its icon in and out by scaling it. The
 * animator is switched off before each pop and comes back on once the icon stands at full size.
 */
#include "home/story/elements/build_story_button.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"

namespace pelmora {
namespace {

constexpr float kPopTime = 0.3f;
constexpr float kNearlyGrown = 0.9f;

}  // namespace

void BuildStoryButton::Init(int hammerRequire, bool isAutoBuild, const Sprite& iconBuildSpr,
                            const Action& onClickBuild) {
  isAutoBuildOnFinsih = isAutoBuild;
  ui.iconBuildImg->SetSprite(iconBuildSpr).SetNativeSize();
  ui.iconBuildObj->SetActive(false).SetScale(0);
  ui.buildBtn->clicked.Listen({onClickBuild.GetOwner(), [onClickBuild] { onClickBuild(); }});
  ui.numHammerRequireTxt->SetText(std::to_string(hammerRequire));
}

void BuildStoryButton::AppearIconBuild(bool isAppear, bool isControlApear) const {
  // Init left the icon inactive, so an element that builds itself keeps it hidden.
  if (isAutoBuildOnFinsih) return;
  Node& icon = *ui.iconBuildObj;
  ui.buildBtnAnimator->SetEnabled(false);
  // A pop-out still running would end by deactivating the icon.
  icon.KillTweens();

  if (!isAppear) {
    ui.buildBtn->SetInteractable(false);
    icon.SetScale(1).Tween().Scale(0, kPopTime).Ease(Ease::InBack).Then({icon, [&icon] { icon.SetActive(false); }});
    return;
  }
  const Action idle{this, [this] { ui.buildBtnAnimator->SetEnabled(true); }};
  icon.SetActive(true);
  // Unless forced, an icon at scale 0.95 just snaps to 1, while one at 0.5 starts again from 0.
  if (isControlApear || icon.Scale().x <= kNearlyGrown) {
    icon.SetScale(0).Tween().Scale(1, kPopTime).Ease(Ease::OutBack).Then(idle);
  } else {
    icon.SetScale(1);
    idle();
  }
}

}  // namespace pelmora
