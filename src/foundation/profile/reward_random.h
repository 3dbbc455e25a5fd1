#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/data/record.h"
#include "foundation/profile/gift_type.h"

namespace pelmora {

struct GiftRewardShow;

// One entry of a reward table.
struct RewardRandom {
  RewardRandom() = default;
  RewardRandom(GiftType typeItem, int amount, int weight = 0, bool isUnlimited = false)
      : typeItem(typeItem), amount(amount), weight(weight), isUnlimited(isUnlimited) {}

  // A popup row of this type and amount.
  GiftRewardShow GetReward() const;
  bool operator==(const RewardRandom&) const = default;

  int id = 0;
  GiftType typeItem = GiftType::None;
  int amount = 0;
  int weight = 0;
  // The amount is then seconds of unlimited use.
  bool isUnlimited = false;

  PELMORA_RECORD(id, typeItem, amount, weight, isUnlimited)
};

// A group of rewards of which the player gets one.
struct ListRewardContent {
  std::vector<RewardRandom> rewards;

  PELMORA_RECORD(rewards)
};

// Draws one entry by weight: the first when no entry has any, and none from an empty list.
std::optional<RewardRandom> PickReward(std::span<const RewardRandom> rewards);
// One from each group that is not empty.
std::vector<RewardRandom> PickRewards(std::span<const ListRewardContent> groups);

}  // namespace pelmora
