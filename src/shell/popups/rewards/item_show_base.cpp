/*
 * Fills a chest item with a reward's icon and amount, and can later count that amount up to a
 * multiplied one. Init has to run first, as it stores the value the count starts from.
 */
#include "shell/popups/rewards/item_show_base.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/reward_random.h"
#include "shell/popups/rewards/reward_amount.h"

namespace pelmora {

void ItemShowBase::Init(const RewardRandom& reward) {
  const Sprite icon = GiftDatabase::GetIconItem(reward.typeItem);
  ui.iconImg->SetSprite(icon).SetActive(!icon.IsEmpty());
  ui.unlimitedObj->SetActive(reward.isUnlimited);
  if (ui.amountTxt) {
    // A count still running from an earlier use would write over the new amount.
    ui.amountTxt->KillTweens();
    ui.amountTxt->SetText(AmountText(reward.amount, reward.isUnlimited));
  }
  if (ui.fxXValueObj) ui.fxXValueObj->SetActive(false);
  currentValue = reward.amount;
}

void ItemShowBase::XValueElement(int newValue, bool isUnlimitedItem) const {
  if (ui.fxXValueObj) ui.fxXValueObj->SetActive(true);
  if (ui.amountTxt) CountAmount(*ui.amountTxt, currentValue, newValue, isUnlimitedItem);
}

}  // namespace pelmora
