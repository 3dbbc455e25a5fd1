/*
 * Declares a claim popup that adds a list of gifts to the claiming logic of its base, which also
 * receives the claim button.
 */
#pragma once

#include <vector>

#include "foundation/profile/gift_reward_show.h"
#include "shell/popups/rewards/claim_box.h"

namespace pelmora {

class RewardGrid;

// Lists what the player has just received, above one claim button.
class PopupRewardBase : public ClaimBox {
 public:
  struct Links {
    Link<RewardGrid> contentPool;
    Link<Button> claimBtn;
  };

  static constexpr float kIconScale = 1.5f;
  static constexpr float kCharacterScale = 4;

  PopupRewardBase(const BoxFrame& frame, const Links& ui)
      : ClaimBox(frame, *ui.claimBtn), contentPool(ui.contentPool) {}

  static PopupRewardBase& Setup();
  void InitState(bool isSmall) { smallReward = isSmall; }

  using BaseBox::Show;
  // This overload would hide the base's Show without the using declaration above, and its body
  // calls that one. It returns the box for chaining.
  PopupRewardBase& Show(const std::vector<GiftRewardShow>& reward, Action actionClaim = {});
  Routine ClaimWithDelay();

  bool smallReward = false;

 private:
  Ref<RewardGrid> contentPool;
};

}  // namespace pelmora
