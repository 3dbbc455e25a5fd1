#pragma once

#include <string>

#include "shell/popups/rewards/popup_reward_base.h"

namespace pelmora {

class Label;

// Shows what a purchase brought. A tap anywhere confirms it.
class RewardIAPBox : public PopupRewardBase {
 public:
  RewardIAPBox(const BoxFrame& frame, const Links& ui, Button& backgroundBtn, Label& boughtTxt);

  // `packName` is the text key of what was bought, which the popup names under its title.
  static RewardIAPBox& Setup2(bool smallReward, const std::string& packName);

 private:
  void Init() override;
  void OnStart() override;

  Ref<Button> backgroundBtn;
  Ref<Label> boughtTxt;
};

}  // namespace pelmora
