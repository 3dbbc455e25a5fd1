#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "foundation/profile/gift_reward_show.h"

namespace pelmora {

// A common entry to the reward popups that shows nothing: openers choose the chest or the plain popup themselves.
class VPopupReward {
 public:
  static void ShowPopupReward(const std::vector<GiftRewardShow>& /*reward*/, Reason /*reasonClaim*/,
                              const Action& /*actionClaim*/ = {}, bool /*isHasVideo*/ = false, int /*numXReward*/ = 1) {
  }
};

}  // namespace pelmora
