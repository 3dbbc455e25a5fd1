#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

class Button;
class CanvasGroup;
class Label;

// The offer to watch a video and get a popup's rewards several times in all, with its way of saying no.
class MultiplierOffer : public Component {
 public:
  struct Links {
    Link<Button> claimVideoBtn;
    Link<Label> xValueRewardTxt;
    Link<Button> claimNoThankBtn;
    Link<CanvasGroup> claimNoThankCG;
  };

  explicit MultiplierOffer(const Links& ui) : ui(ui) {}

  // The player already has `granted` once; the video grants the rest.
  void Show(std::vector<RewardRandom> granted, Reason reason, int multiplier);
  void Hide();
  // Asks for the video, whose reward is `GrantRest`.
  void ClaimXReward();
  void GrantRest();

  Action onDeclined;
  // Gets the rewards with their new totals.
  Callback<const std::vector<RewardRandom>&> onMultiplied;

 private:
  void OnCreate() override;
  Routine ShowNoThanks();

  Links ui;
  std::vector<RewardRandom> rewards;
  Reason reasonClaim = Reason::none;
  int numXReward = 1;
  bool isWatchVideo = false;
  RoutineHandle showBtnClaimIE;
};

}  // namespace pelmora
