#pragma once

#include "shell/popups/rewards/chest_box.h"

namespace pelmora {

class MultiplierOffer;

// A chest that opens by itself, and may offer to multiply its rewards for a video.
class VPopupRewardChest : public ChestBox {
 public:
  static constexpr std::string_view kPath = "UI/VRewardPopups/VPopupRewardChest";

  VPopupRewardChest(const BoxFrame& frame, Stage stage, MultiplierOffer& offer);

  static VPopupRewardChest& Setup(bool isPostEventPopupClose = false);

  using BaseBox::Show;
  void Show(TypeChest type, std::vector<RewardRandom> granted, Reason reason, bool hasVideo = false,
            int multiplier = 1);

 private:
  void Init() override;
  void InitState() override;
  void OnChestAppearDone() override { OpenChest(); }
  void OnRewardsLanded() override;
  void ShowMultiplied(const std::vector<RewardRandom>& totals);

  Ref<MultiplierOffer> offer;
  Reason reasonClaim = Reason::none;
  bool isHasVideo = false;
  int numXReward = 1;
};

}  // namespace pelmora
