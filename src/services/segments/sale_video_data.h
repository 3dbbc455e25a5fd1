/*
 * Extends the sale entry with reward groups for packs paid for by video, while loading and remote
 * replacement come from the shared section code.
 */
#pragma once

#include <vector>

#include "services/segments/sale_segemnt_data.h"
#include "services/segments/type_pack_video.h"

namespace pelmora {

// The section for the packs that cost a video.
struct SaleVideoData final : SegmentSection<SaleVideoData> {
  struct VideoDataConfig : SaleSegemntData::SaleDataConfig {
    using RewardsVideoData = RewardGroup;

    // DrawRewards takes one reward from each filled group, so two filled groups give two rewards,
    // not a choice between them.
    std::vector<RewardsVideoData> rewards;

    PELMORA_DERIVED_RECORD(SaleDataConfig, rewards)
  };

  struct SaleVideoConfig {
    VideoDataConfig videoGirl;
    VideoDataConfig xCoinWinLevel;

    PELMORA_RECORD(videoGirl, xCoinWinLevel)
  };

  // Never null.
  std::shared_ptr<const VideoDataConfig> GetSaleConfig(TypePackVideo type) const;

  static constexpr std::string_view Sale_Video_Config = "sale_video_config";

  SaleVideoData() : SegmentSection(Sale_Video_Config) {}

  std::shared_ptr<SaleVideoConfig> config = std::make_shared<SaleVideoConfig>();
};

}  // namespace pelmora
