/*
 * Draws rewards by weight and returns copies, so a pick does not depend on its table staying
 * alive.
 */
#include "foundation/profile/reward_random.h"

#include "foundation/profile/gift_reward_show.h"
#include "foundation/util/weighted_pick.h"

namespace pelmora {

GiftRewardShow RewardRandom::GetReward() const {
  return {.type = typeItem, .amount = amount, .isUnlimited = isUnlimited};
}

std::optional<RewardRandom> PickReward(std::span<const RewardRandom> rewards) {
  const RewardRandom* const picked = PickByWeight(rewards);
  return picked ? std::optional(*picked) : std::nullopt;
}

std::vector<RewardRandom> PickRewards(std::span<const ListRewardContent> groups) {
  std::vector<RewardRandom> picks;
  for (const ListRewardContent& group : groups) {
    // An empty group adds nothing, so three groups with one empty give two picks, and positions
    // need not match the groups.
    if (const std::optional<RewardRandom> pick = PickReward(group.rewards)) picks.push_back(*pick);
  }
  return picks;
}

}  // namespace pelmora
