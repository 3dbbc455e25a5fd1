#include "events/weekly/reward_element_weekly_challenge.h"

#include "engine/graphics/label.h"
#include "events/challenges/show_reward.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "shell/popups/rewards/reward_element.h"

namespace pelmora {

void RewardElementWeeklyChallenge::Init(bool isCurrentReward, bool isClaimed, const RewardRandom& reward,
                                        int indexReward) const {
  ui.currentFarmeObj->SetActive(isCurrentReward);
  ui.otherFarmeObj->SetActive(!isCurrentReward);
  ui.doneObj->SetActive(!isCurrentReward && isClaimed);
  ui.lockObj->SetActive(!isCurrentReward && !isClaimed);
  ui.indexRewardTxt->SetText(std::to_string(indexReward));
  const Gift* const gift = GiftDatabase::GetGift(reward.typeItem);
  ui.nameTxt->SetText(gift ? Localize(gift->nameGift) : "");
  ShowReward(*ui.rewardElement, reward);
}

}  // namespace pelmora
