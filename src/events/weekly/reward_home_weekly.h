#pragma once

#include <optional>

#include "foundation/profile/reward_random.h"
#include "shell/popups/rewards/reward_element.h"

namespace pelmora {

class Button;
class Canvas;
class CanvasGroup;

// The prize at the end of the egg track's bar. Once won, it jumps to the middle of the screen to be claimed, turns
// into the next prize and jumps back. It grants nothing itself.
class RewardHomeWeekly : public RewardElement {
 public:
  struct ClaimLinks {
    Link<Node> contentReward;
    Link<CanvasGroup> rewardCanvasGroup;
    Link<CanvasGroup> claimCanvasGroup;
    Link<CanvasGroup> claimBtnCanvasGroup;
    Link<Button> claimBtn;
    Link<Label> titleTxt;
    Link<Node> fxAppearOldReward;
    Link<Node> fxAppearNewReward;
    Link<Node> fxIdleOldReward;
    // Switches the whole widget's input.
    Link<CanvasGroup> raycaster;
    // Lifts the widget above the home queue's blocker.
    Link<Canvas> canvas;
  };

  RewardHomeWeekly(const Links& reward, const ClaimLinks& claim) : RewardElement(reward), claim(claim) {}

  // Shows a prize that is still to be won.
  void Rest(const RewardRandom& reward);
  // `next` is none after the last step.
  void OnClaimWeeklyReward(Node& home, Vec2 target, std::optional<RewardRandom> next, Action done);
  bool IsClaiming() const { return isClaiming; }

 private:
  Routine Perform(Ref<Node> home, Vec2 target, std::optional<RewardRandom> next, Action done);
  Routine Offer(Vec2 target);
  Routine RevealNext(RewardRandom next, Ref<Node> home);
  void OnClickClaimReward();
  void SetTakesInput(bool takesInput) const;

  ClaimLinks claim;
  bool isClaimed = false;
  bool isClaiming = false;
};

}  // namespace pelmora
