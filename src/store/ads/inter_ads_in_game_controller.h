#pragma once

#include "engine/scene/component.h"
#include "engine/system/run_records.h"
#include "services/segments/ads_segment_data.h"

namespace pelmora {

// The rule for a forced interstitial in the middle of a bird level. It acts only for a scene that calls it.
class InterAdsInGameController : public Component {
 public:
  // Each threshold of progress is used once after this.
  void Init();
  void CheckShowInterMiddle();

  bool IsPassConditionShow() const;
  static bool IsPassConditionLevelHandle(float threshold);

 private:
  struct Run {
    // The game time before which no further one is shown, in whichever level.
    double lastTimeShow = 0;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  AdsSegmentData::InterstitialsAds interstitialsAdsConfig;
  size_t currentIndexCondition = 0;
};

}  // namespace pelmora
