#pragma once

#include "events/challenges/challenge_base.h"

namespace pelmora {

// The egg track, from Monday to Sunday. Its prizes are claimed on its own button, ahead of every home popup.
class WeeklyChallegen : public ChallengeBase {
 public:
  WeeklyChallegen() : ChallengeBase(ChallengeType::WeeklyChallenge, Reason::weekly_challenge) {}

  void InitHome() override;
  bool IsChallengeActive() const override { return IsUnlocked() && !IsClaimAllReward(); }
  void ResetSeason() override;
  void OpenBox(bool isSuggetHome) override;

  // What the button shows: none once the track is finished, and an empty prize for a step without rewards.
  std::optional<RewardRandom> GetCurrentRewardData() const;

 private:
  const RewardGroup& CurrentStep() const;
  void CheckChallenge() override;
  std::vector<RewardRandom> ClaimReward() override;
  // The egg track claims each step on its button, with an animation of its own.
  void ActionOpenBox(const std::vector<RewardRandom>& /*rewards*/) override {}
};

}  // namespace pelmora
