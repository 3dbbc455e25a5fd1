#include "foundation/profile/reward_random.h"

#include "engine/core/random.h"

namespace pelmora {

std::optional<RewardRandom> PickReward(std::span<const RewardRandom> rewards) {
  if (rewards.empty()) return std::nullopt;
  float total = 0;
  for (const RewardRandom& reward : rewards) total += static_cast<float>(reward.weight);

  const float draw = Random::Range(0.0f, total);
  float sum = 0;
  for (const RewardRandom& reward : rewards) {
    sum += static_cast<float>(reward.weight);
    if (draw < sum) return reward;
  }
  return rewards.front();
}

std::vector<RewardRandom> PickRewards(std::span<const ListRewardContent> groups) {
  std::vector<RewardRandom> picks;
  for (const ListRewardContent& group : groups) {
    if (const std::optional<RewardRandom> pick = PickReward(group.rewards)) picks.push_back(*pick);
  }
  return picks;
}

}  // namespace pelmora
