/*
 * Declares a popup that holds rewards together with the rows that show them, from Show until the
 * claim. A caller gets the box from Setup and passes the rewards to Show.
 */
#pragma once

#include <string_view>
#include <vector>

#include "foundation/profile/reward_random.h"
#include "shell/popups/rewards/claim_box.h"

namespace pelmora {

class MultiplierOffer;
class RewardElement;
class RewardGrid;

// Lists rewards that its opener has granted, and may offer to multiply them for a video.
class VPopupRewardNormal : public ClaimBox {
 public:
  struct Links {
    Link<RewardGrid> contentRewardNormal;
    Link<Button> claimBtn;
    Link<MultiplierOffer> offer;
  };

  static constexpr std::string_view kPath = "UI/VRewardPopups/VPopupRewardNormal";

  // The same button goes to ClaimBox and stays in ui, so both work on one object.
  VPopupRewardNormal(const BoxFrame& frame, const Links& ui) : ClaimBox(frame, *ui.claimBtn), ui(ui) {}

  static VPopupRewardNormal& Setup(bool isPostEventPopupClose = false);

  using BaseBox::Show;
  VPopupRewardNormal& Show(std::vector<RewardRandom> reward, Reason reasonClaim, Action actionClaim = {},
                           bool isHasVideo = false, int numXReward = 1);

 private:
  void Init() override;
  void OnClaimed() override { ClaimItemsFX(); }
  void ShowMultiplied(const std::vector<RewardRandom>& totals);
  void ClaimItemsFX() const;

  Links ui;
  std::vector<RewardRandom> _reward;
  // Row i shows _reward[i]. Show replaces both, and ShowMultiplied changes the amounts but keeps
  // the rows.
  std::vector<Ref<RewardElement>> lstRewardShowing;
};

}  // namespace pelmora
