#pragma once

#include <string>

#include "engine/system/settings.h"

namespace pelmora {

// The key and the units of the advert services. They come from the settings, and must never be logged.
struct AdUnits {
  static std::string MaxSdkKey() { return Settings::Text("keys.mediationSdkKey"); }
  static std::string InterstitialAdUnitId() { return Settings::Text("adUnits.interstitial"); }
  static std::string RewardedAdUnitId() { return Settings::Text("adUnits.rewarded"); }
  static std::string BanerAdUnitId() { return Settings::Text("adUnits.fallBackBanner"); }

  static std::string BANNER_ADMOB_ID() { return Settings::Text("adUnits.adaptiveBanner"); }
  static std::string BANNER_ADMOB_COLLAP() { return Settings::Text("adUnits.collapsibleBanner"); }
  static std::string REWARD_INTER_ID() { return Settings::Text("adUnits.rewardedInterstitial"); }
  static std::string AD_UNIT_ID() { return Settings::Text("adUnits.appOpen"); }
  static std::string ID_NATIVE() { return Settings::Text("adUnits.native"); }
};

}  // namespace pelmora
