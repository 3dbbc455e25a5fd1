/*
 * Turns a prize into an element's icon, amount and marks, giving the weekly doubler a mark of its
 * own in place of the unlimited one.
 */
#include "events/challenges/show_reward.h"

#include "engine/graphics/image.h"
#include "foundation/profile/gift_database.h"
#include "shell/popups/rewards/reward_element.h"

namespace pelmora {

void ShowReward(RewardElement& element, const RewardRandom& reward) {
  const bool isDoubleEgg = reward.typeItem == GiftType::X2WeeklyChallgeneItem;
  // A negative amount shows as 0.
  element.SetUpUI(GiftDatabase::GetIconItem(reward.typeItem), std::max(reward.amount, 0),
                  {.isAnim = false, .isUnlimitedItem = reward.isUnlimited && !isDoubleEgg, .isX2Item = isDoubleEgg});
  // Set both ways, so an element used again gets its icon back after an empty prize.
  element.IconImg().SetActive(reward.typeItem != GiftType::None);
}

}  // namespace pelmora
