#pragma once

#include "shell/popups/rewards/item_show_base.h"
#include "shell/popups/rewards/reward_element.h"

namespace pelmora {

struct RewardElementOptions {
  // The side of its square.
  float size = 200;
  // A sunk ground, for a reward on cream.
  bool hasWell = false;
  // Turning light and sparkles, for a reward that has just been won.
  bool isCelebrated = false;
  // Larger words than the square alone gives, for a small reward that must still read on a phone.
  float textScale = 1;
};

// Builds a reward's pictures in `root`, for a `RewardElement` or a class derived from it.
RewardElement::Links BuildRewardElement(Node& root, const RewardElementOptions& options);
RewardElement& MakeRewardElement(Node& parent, std::string name, Vec2 at, const RewardElementOptions& options = {});
ItemShowBase& BuildItemShow(Node& root, const RewardElementOptions& options);

// The sign that an amount is a time of unlimited use. It starts hidden.
Node& MakeUnlimitedMark(Node& parent, Vec2 at, float size);

}  // namespace pelmora
