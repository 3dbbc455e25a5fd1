#pragma once

#include <optional>

#include "events/challenges/challenge_view_base.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

class ItemInGameView;
class RewardHomeWeekly;

// The egg track's bar on the home screen, with the next prize at its end.
class WeeklyChallegenView : public ChallengeViewBase {
 public:
  struct TrackLinks {
    Link<Node> eggPosProgess;
    // Where the prize rests, and where it is held up to be claimed.
    Link<Node> posStartReward;
    Link<Node> posShowClaimReward;
    Link<RewardHomeWeekly> currentRewardShow;
    Link<Node> doneChallengeObj;
    Link<Node> lockObj;
    Link<Node> unlockObj;
    Link<Label> levelUnlockTxt;
    Link<ItemInGameView> itemView;
  };

  WeeklyChallegenView(const Links& ui, const TrackLinks& track)
      : ChallengeViewBase(ChallengeType::WeeklyChallenge, ui), track(track) {}

  void InitState() override;
  void OnOpenBoxDone() override;
  void ShowClaimReward();

 private:
  void ShowProgess() override;
  void SetProgessBarImg(float fillAmountValue, bool isAnim, float timeFill = kFillTime,
                        Action actionProgessDone = {}) override;
  void OnEggsArrived();
  void OnClaimDone();
  void ShowCurrentRewards();
  void DoneWeeklyChallenge();
  std::optional<RewardRandom> CurrentReward() const;

  TrackLinks track;
};

WeeklyChallegenView& MakeWeeklyChallegenView(Node& parent, ItemInGameView& itemView);

}  // namespace pelmora
