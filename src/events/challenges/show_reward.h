#pragma once

#include "foundation/profile/reward_random.h"

namespace pelmora {

class RewardElement;

// Puts a step's prize on an element, with its marks. An empty prize leaves the element blank.
void ShowReward(RewardElement& element, const RewardRandom& reward);

}  // namespace pelmora
