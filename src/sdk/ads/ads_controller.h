#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/time/date_time.h"

namespace pelmora::sdk {

class MaxAds;
class AdMobAutoBidAds;

// The SDK's advert gate. Its start-up leaves both networks unset, so in this game nothing passes through it.
class AdsController {
 public:
  // Start-up operation; sets nothing.
  static void Initialize() {}

  static bool IsCanShowInterstitial();
  static bool IsCanShowOpenAds();

  static void ShowInterstitial(Action onClose, std::string placement, bool isShowBreakAds);
  static void ShowRewardedVideo(Action onReward, Action onNotReady, Action onClose, std::string placement);
  static void ShowBanner();
  static void HideBanner();
  static void ShowOpenAds(std::string placement, Action onClose);

  // For whoever starts the networks. Either may be none.
  static void SetIntegrations(MaxAds* maxAds, AdMobAutoBidAds* admobAutoBidAds);
  static MaxAds* GetMaxAds();

 private:
  // `onDisplayFailed`, when given, runs in place of `onClose` if the advert cannot be displayed.
  static void ShowInterstitialUnchecked(Action onClose, std::string placement, bool isShowBreakAds,
                                        Action onDisplayFailed = {});

  // The networks set for this run, and when each kind of advert may next be shown.
  struct Run;
  static Run& ThisRun();
};

}  // namespace pelmora::sdk
