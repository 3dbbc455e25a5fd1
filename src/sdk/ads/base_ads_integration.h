#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace pelmora::sdk {

enum class AdType { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3, OpenAds = 4 };

// "banner", "interstitial", "reward", "open_ads", or "none".
std::string_view ToLogString(AdType adType);

// The SDK's advert counters, in the preference store.
class AdsDatabase {
 public:
  // Start-up operation: clears the count of this run.
  static void Initialize();

  // Never cleared.
  static int NumberAdsToday();
  static void SetNumberAdsToday(int value);
  static int NumberAdsThisSession();
  static void SetNumberAdsThisSession(int value);
};

// One advert network. The public operations guard the network's own: while it has not started they start it and
// report failure to the caller at once, rather than keeping the request.
class BaseAdsIntegration : public Object {
 public:
  virtual std::string IntegrationName() const = 0;
  virtual bool IsLoadedInterstitial() const = 0;
  virtual bool IsLoadedRewardedVideo() const = 0;
  virtual bool IsLoadedOpenAds() const = 0;

  bool IsInitialized() const { return isInitialized; }

  // The action to run in place of the close action if the next interstitial is not shown, before it starts or when
  // it cannot be displayed; none for the close action itself. A close action that pays needs one.
  void SetInterstitialDisplayFailed(Action onDisplayFailed) {
    onInterstitialDisplayFailed = std::move(onDisplayFailed);
  }

  void Initialize(Action onSuccess);
  void ShowBanner();
  void HideBanner();
  void LoadInterstitial();
  void ShowInterstitial(Action onClose, std::string placement);
  void LoadRewardedVideo();
  void ShowRewardedVideo(Action actionReward, Action actionOnFail, Action actionClose, std::string placement);
  void LoadOpenAds(Action onSuccess);
  void ShowOpenAds(std::string placementName, Action actionClose);

  // Sent to the analytics service from the main thread.
  static void LogAdRevenue(AdType adType, std::string adPlatform, double value, std::string currency, bool isSubRev);
  static void LogAdView(AdType adType, std::string adPlatform, std::string placement);

 protected:
  virtual void InitializeImpl(Action onSuccess) = 0;
  virtual void SetupBannerImpl() = 0;
  virtual void ShowBannerImpl() = 0;
  virtual void HideBannerImpl() = 0;
  virtual void LoadInterstitialImpl() = 0;
  virtual void ShowInterstitialImpl(Action onClose, std::string placement) = 0;
  virtual void LoadRewardedVideoImpl() = 0;
  virtual void ShowRewardedVideoImpl(Action actionReward, Action actionOnFail, Action actionClose,
                                     std::string placement) = 0;
  virtual void LoadOpenAdsImpl(Action onSuccess) = 0;
  virtual void ShowOpenAdsImpl(std::string placementName, Action actionClose) = 0;

  bool onLoadingInterstitial = false;
  bool onLoadingRewardedVideo = false;
  bool onLoadingOpenAds = false;
  bool onInitializing = false;
  bool isInitialized = false;

  // Runs the display-failed action, when one is set, or else the close action.
  void EndUnshownInterstitial(Action& onClose);

  Action onInterstitialDisplayFailed;
};

}  // namespace pelmora::sdk
