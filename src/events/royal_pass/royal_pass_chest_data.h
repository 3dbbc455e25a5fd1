#pragma once

#include <vector>

#include "foundation/profile/reward_random.h"

namespace pelmora {

// What the chest of one step holds. All of it is granted.
struct RoyalPassChestModel {
  int indexRewardInRoyal = 0;
  std::vector<RewardRandom> rewards;

  PELMORA_RECORD(indexRewardInRoyal, rewards)
};

// The chests of the royal pass (data/royal_pass_chests.json).
struct RoyalPassChestData {
  static const RoyalPassChestData& Get();

  // A step without a chest of its own has the side's first.
  RoyalPassChestModel GetChest(int indexRewardInRoyal, bool isPaidSide) const;

  std::vector<RoyalPassChestModel> chestsFreeData;
  std::vector<RoyalPassChestModel> chestsIAPData;

  PELMORA_RECORD(chestsFreeData, chestsIAPData)
};

}  // namespace pelmora
