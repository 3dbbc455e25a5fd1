#pragma once

#include <vector>

#include "engine/data/record.h"
#include "services/segments/segment_section.h"

namespace pelmora {

// The section that says when adverts may show.
struct AdsSegmentData final : SegmentSection<AdsSegmentData> {
  struct AdsBase {
    int minimumLevel = 0;

    PELMORA_RECORD(minimumLevel)
  };

  struct BannerAds : AdsBase {};

  struct InterstitialsAds : AdsBase {
    // The current segment's values, for the SDK's bindings: 2 and 90 while there is no root controller.
    static int _minimumLevel();
    static int _miniumInterval();

    int minimumInterval = 0;
    bool showAfterDefeat = false;
    bool showAfterQuit = false;
    // When play resumes from the pause or the quit popup.
    bool showOnAppResume = false;
    bool showBeforeLevel = false;
    bool isShowMiddle = false;
    int _minimumLevelShowMiddle = 0;
    int minimumIntervalShowMiddle = 0;
    std::vector<float> percentConditionShowInterMiddle;
    bool isShowInterOnCloseAllPopup = false;

    PELMORA_DERIVED_RECORD(AdsBase, minimumInterval, showAfterDefeat, showAfterQuit, showOnAppResume, showBeforeLevel,
                           isShowMiddle, _minimumLevelShowMiddle, minimumIntervalShowMiddle,
                           percentConditionShowInterMiddle, isShowInterOnCloseAllPopup)
  };

  struct RewardedAds : AdsBase {
    bool isRewardedGetMoreLivesEnabled = false;
    // The shop's coins for a video.
    bool isRewardedStoreEnabled = false;
    bool limitRVStoreEnabled = false;
    int maximumRVStorePerDay = 0;
    int amountRV = 0;

    PELMORA_DERIVED_RECORD(AdsBase, isRewardedGetMoreLivesEnabled, isRewardedStoreEnabled, limitRVStoreEnabled,
                           maximumRVStorePerDay, amountRV)
  };

  struct AdsDataConfig {
    BannerAds banner;
    InterstitialsAds interstitials;
    RewardedAds reward;

    PELMORA_RECORD(banner, interstitials, reward)
  };

  static constexpr std::string_view Ads_Config = "ads_config";

  AdsSegmentData() : SegmentSection(Ads_Config) {}

  std::shared_ptr<AdsDataConfig> config = std::make_shared<AdsDataConfig>();
};

}  // namespace pelmora
