#include "foundation/profile/reward_random.h"

#include "foundation/util/weighted_pick.h"

namespace pelmora {

std::optional<RewardRandom> PickReward(std::span<const RewardRandom> rewards) {
  const RewardRandom* const picked = PickByWeight(rewards);
  return picked ? std::optional(*picked) : std::nullopt;
}

std::vector<RewardRandom> PickRewards(std::span<const ListRewardContent> groups) {
  std::vector<RewardRandom> picks;
  for (const ListRewardContent& group : groups) {
    if (const std::optional<RewardRandom> pick = PickReward(group.rewards)) picks.push_back(*pick);
  }
  return picks;
}

}  // namespace pelmora
