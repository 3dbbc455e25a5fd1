#pragma once

#include "events/challenges/challenge_base.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

// The monthly pass. Each step has a free prize and a paid one, which the player claims in the pass's popup.
class RoyalPassChallenge : public ChallengeBase {
 public:
  static constexpr bool kFreeSide = false;
  static constexpr bool kPaidSide = true;

  RoyalPassChallenge() : ChallengeBase(ChallengeType::RoyalPass, Reason::royal_pass_free) {}

  // The root's.
  static RoyalPassChallenge& Get();

  // The paid side is bought for this season.
  static bool IsActiveRoyalPack() { return UseProfile::IsActiveRoyalPack(); }
  static void SetIsActiveRoyalPack(bool value) { UseProfile::SetIsActiveRoyalPack(value); }
  PELMORA_STORED(bool, IsOpenedTut, StringHelper::IS_OPENED_TUT_ROYAL_PACK);
  static bool IsClaimedReward(int indexReward, bool rewardSide);
  static void SetClaimedReward(int indexReward, bool rewardSide, bool isClaimed);

  void InitHome() override;
  bool IsChallengeActive() const override { return config->IsActive() && IsUnlocked(); }
  void ResetSeason() override;
  void OpenBox(bool isSuggetHome) override;

  // None for a side that the step lacks.
  std::optional<RewardRandom> RewardOf(int step, bool side) const;
  std::optional<RewardRandom> GetCurrentRewardData() const { return RewardOf(data.CurrentIndexReward(), kFreeSide); }
  // A prize without an amount stands for the step's chest.
  static bool IsChest(const RewardRandom& reward) { return reward.amount <= 0; }
  static Reason ReasonOf(bool side) { return side == kPaidSide ? Reason::royal_pass_iap : Reason::royal_pass_free; }

  bool CanClaim(int step, bool side) const;
  bool HasUnclaimedReward() const;
  // Grants a side, marks it and gives what it held. None, with nothing changed, when it cannot be claimed.
  std::optional<std::vector<RewardRandom>> Claim(int step, bool side) const;
  // For the popup, once it has shown the step being reached.
  void CompleteStep();

 private:
  bool IsCanSpawnItemHandle() const override { return !IsClaimAllReward(); }
  // The pass's rewards are claimed in its popup.
  std::vector<RewardRandom> ClaimReward() override { return {}; }
  void ActionOpenBox(const std::vector<RewardRandom>& rewards) override;
};

}  // namespace pelmora
