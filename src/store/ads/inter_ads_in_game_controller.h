#pragma once

#include "engine/scene/component.h"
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
  // The game time before which no further one is shown, in whichever level.
  static inline double lastTimeShow = 0;

  AdsSegmentData::InterstitialsAds interstitialsAdsConfig;
  size_t currentIndexCondition = 0;
};

}  // namespace pelmora
