#pragma once

#include <vector>

#include "services/segments/challenge_type.h"
#include "services/segments/func_online_config.h"
#include "services/segments/segment_section.h"

namespace pelmora {

// The section for the steps and prizes of the live events.
struct ChallengeSegemtData final : SegmentSection<ChallengeSegemtData> {
  struct ChallengeReward : RewardGroup {
    // The running total of collectibles that completes the step.
    int numItemRequire = 0;

    PELMORA_RECORD(numItemRequire, rewardData)
  };

  struct PercentSpawnItem {
    int numItemSpawn = 0;
    int weight = 0;

    PELMORA_RECORD(numItemSpawn, weight)
  };

  struct ChallengeConfigData : FuncOnlineConfig {
    // The collectibles of one level, drawn by weight; 0 from an empty list.
    int GetNumItemSpawn() const;

    std::vector<ChallengeReward> rewards;
    std::vector<PercentSpawnItem> percentSpawnItems;
    // The steps of the coin and diamond challenges.
    std::vector<float> parmaExtral;
    int timeLife = 0;

    PELMORA_DERIVED_RECORD(FuncOnlineConfig, rewards, percentSpawnItems, parmaExtral, timeLife)
  };

  struct ChallengeConfig {
    ChallengeConfigData weeklyChallenge;
    ChallengeConfigData coinChallenge;
    ChallengeConfigData diamodChallenge;
    ChallengeConfigData royalPass;
    ChallengeConfigData raceSpaceChallenge;

    PELMORA_RECORD(weeklyChallenge, coinChallenge, diamodChallenge, royalPass, raceSpaceChallenge)
  };

  // Never null.
  std::shared_ptr<const ChallengeConfigData> GetChallengeConfig(ChallengeType type) const;

  static constexpr std::string_view Challenge_Config = "challenge_config";

  ChallengeSegemtData() : SegmentSection(Challenge_Config) {}

  std::shared_ptr<ChallengeConfig> config = std::make_shared<ChallengeConfig>();
};

}  // namespace pelmora
