/*
 * Shows a reward as an icon or an animated copy, with its amount and marks. Init sets the contents
 * through SetUpUI and then optionally lets the element pop in, with the halo following at the end.
 * XValueElement later counts from the value that SetUpUI stored.
 */
#include "shell/popups/rewards/reward_element.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/util/simple_pool.h"
#include "shell/popups/rewards/reward_amount.h"

namespace pelmora {
namespace {

constexpr float kAppearTime = 0.3f;

void ShowIfPresent(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

void RewardElement::Init(const Sprite& iconSpr, int value, const RewardLook& look) {
  SetUpUI(iconSpr, value, look);
  ShowIfPresent(ui.fxXValueObj, false);
  // Stops a pop-in left from an earlier use before the scale is set anew.
  GetNode().KillTweens();
  GetNode().SetScale(look.isAnim ? 0.0f : 1.0f);
  if (!look.isAnim) return;
  const auto decorate = [this] { ShowIfPresent(ui.rotateObj, true); };
  Tween().Scale(1, kAppearTime).Ease(Ease::InBack).RealTime().Then({this, decorate});
}

void RewardElement::SetUpUI(const Sprite& iconSpr, int value, const RewardLook& look) {
  ShowPicture(iconSpr, look.rewardAnim);
  ui.unlimitedObj->SetActive(look.isUnlimitedItem);
  ShowIfPresent(ui.x2ItemObj, look.isX2Item);
  currentValue = value;

  if (!ui.valueTxt) return;
  const bool isTime = look.isUnlimitedItem || look.isX2Item;
  ui.valueTxt->KillTweens();
  // A plain 0 gives an empty text, while a timed reward is formatted even at 0.
  ui.valueTxt->SetText(value != 0 || isTime ? AmountText(value, isTime) : "").SetActive(true);
}

void RewardElement::XValueElement(int newValue, bool isUnlimitedItem) const {
  ShowIfPresent(ui.fxXValueObj, true);
  if (ui.valueTxt) CountAmount(*ui.valueTxt, currentValue, newValue, isUnlimitedItem);
}

void RewardElement::ShowPicture(const Sprite& iconSpr, const Template* rewardAnim) {
  // Returns the earlier copy to the pool and clears the reference in one step, so it cannot be
  // despawned twice.
  if (animCopy) SimplePool::Despawn(*std::exchange(animCopy, nullptr));
  // An animation replaces the icon, and with neither of them the image stays off instead of
  // showing an empty sprite.
  ui.iconImg->SetSprite(iconSpr).SetActive(!rewardAnim && !iconSpr.IsEmpty());
  if (!rewardAnim) return;
  animCopy = SimplePool::Spawn(*rewardAnim);
  animCopy->SetParent(&GetNode(), false);
  animCopy->SetPosition({});
}

}  // namespace pelmora
