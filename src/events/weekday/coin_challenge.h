#pragma once

#include <map>

#include "events/challenges/challenge_base.h"
#include "shell/popups/rewards/type_chest.h"

namespace pelmora {

// The challenge of Mondays and Tuesdays: each step is a chest.
class CoinChallenge : public ChallengeBase {
 public:
  CoinChallenge();

  void Init() override;
  void InitHome() override;
  std::vector<int> Thresholds() const override;
  bool IsChallengeActive() const override;
  void ResetSeason() override;
  void OpenBox(bool isSuggetHome) override;

  // One draw from each reward list of the current step.
  std::vector<RewardRandom> GetReward() const;
  virtual TypeChest ChestOfStep(int /*step*/) const { return TypeChest::CoinChest; }

  // This season's introduction has been queued.
  bool IsOpenedTut() const;
  void SetIsOpenedTut(bool value);

 protected:
  CoinChallenge(ChallengeType type, Reason reason, Weekday firstDay, std::string_view tutorialKey)
      : ChallengeBase(type, reason), firstDay(firstDay), tutorialKey(tutorialKey) {}

  bool IsCanSpawnItemHandle() const override { return !IsClaimAllReward(); }
  std::vector<RewardRandom> ClaimReward() override;
  void ActionOpenBox(const std::vector<RewardRandom>& rewards) override;

 private:
  Weekday firstDay;
  std::string_view tutorialKey;
  // Both come from the built-in section, and stay for the whole run.
  std::map<int, std::vector<ListRewardContent>> rewardsDict;
  std::vector<int> requirementsReward;
};

}  // namespace pelmora
