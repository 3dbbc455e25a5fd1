#pragma once

#include <optional>
#include <vector>

#include "engine/data/record.h"
#include "services/segments/segment_section.h"

namespace pelmora {

// The section for carrying on after a lost level.
struct ReviveData final : SegmentSection<ReviveData> {
  struct ReviveDataModel {
    // The prices after a time-out and after a full bar.
    int numCoinReviveAddTime = 0;
    int numCoinReviveOutSpace = 0;
    int lightningRewardAmount = 0;
    int timeAddedRevive = 0;

    PELMORA_RECORD(numCoinReviveAddTime, numCoinReviveOutSpace, lightningRewardAmount, timeAddedRevive)
  };

  struct ReviveDataConfig {
    // The step for a level's first (0) or later revive: the last step repeats. None when there are no steps.
    std::optional<ReviveDataModel> StepFor(int turn) const;

    bool isOnVideoRevive = false;
    int timeAddedReviveVideo = 0;
    // So many videos, then a cool-down of so many seconds.
    int cappingWatchVideoRevive = 0;
    int spacingWatchVideoRevive = 0;
    std::vector<ReviveDataModel> reviveData;

    PELMORA_RECORD(isOnVideoRevive, timeAddedReviveVideo, cappingWatchVideoRevive, spacingWatchVideoRevive, reviveData)
  };

  static constexpr std::string_view Revive_Config = "revive_config_segment";

  ReviveData() : SegmentSection(Revive_Config) {}

  std::shared_ptr<ReviveDataConfig> config = std::make_shared<ReviveDataConfig>();
};

}  // namespace pelmora
