#pragma once

#include "shell/popups/rewards/popup_reward_base.h"

namespace pelmora {

// Shows what a purchase brought. A tap anywhere confirms it.
class RewardIAPBox : public PopupRewardBase {
 public:
  RewardIAPBox(const BoxFrame& frame, const Links& ui, Button& backgroundBtn);

  static RewardIAPBox& Setup2(bool smallReward);

 private:
  void Init() override;
  void OnStart() override;

  Ref<Button> backgroundBtn;
};

}  // namespace pelmora
