#include "events/royal_pass/royal_pass_chest_data.h"

#include <algorithm>

#include "engine/storage/assets.h"

namespace pelmora {

const RoyalPassChestData& RoyalPassChestData::Get() {
  static const auto data = FromJson<RoyalPassChestData>(Assets::ReadJson("data/royal_pass_chests.json"));
  return data;
}

RoyalPassChestModel RoyalPassChestData::GetChest(int indexRewardInRoyal, bool isPaidSide) const {
  const auto& chests = isPaidSide ? chestsIAPData : chestsFreeData;
  if (chests.empty()) return {};
  const auto own = std::ranges::find(chests, indexRewardInRoyal, &RoyalPassChestModel::indexRewardInRoyal);
  return own == chests.end() ? chests.front() : *own;
}

}  // namespace pelmora
