#pragma once

#include "engine/scene/node.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

class Label;
class RewardElement;

// One step in the list of the egg track.
class RewardElementWeeklyChallenge : public Component {
 public:
  struct Links {
    Link<Node> otherFarmeObj;
    Link<Node> currentFarmeObj;
    Link<Node> lockObj;
    Link<Node> doneObj;
    Link<RewardElement> rewardElement;
    Link<Label> indexRewardTxt;
    Link<Label> nameTxt;
  };

  explicit RewardElementWeeklyChallenge(const Links& ui) : ui(ui) {}

  // `indexReward` counts from 1.
  void Init(bool isCurrentReward, bool isClaimed, const RewardRandom& reward, int indexReward) const;

 private:
  Links ui;
};

}  // namespace pelmora
