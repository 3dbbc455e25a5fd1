#pragma once

#include <string>

#include "foundation/profile/gift_type.h"

namespace pelmora {

class Template;

// One row of a reward popup.
struct GiftRewardShow {
  GiftType type = GiftType::None;
  int amount = 0;
  // Without these two, the catalogue's icon and effect are shown.
  std::string icon;
  const Template* rewardAnim = nullptr;
  // The amount is then a duration in seconds.
  bool isUnlimited = false;
};

}  // namespace pelmora
