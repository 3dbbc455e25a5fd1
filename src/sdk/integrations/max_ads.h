#pragma once

#include <string>

#include "engine/core/call_stack.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "sdk/ads/base_ads_integration.h"

namespace pelmora::sdk {

// Banners, interstitials and rewarded adverts through the mediation service.
class MaxAds final : public BaseAdsIntegration {
 public:
  std::string IntegrationName() const override { return "MaxAds"; }
  // Only once started, and only for this network's own unit.
  bool IsLoadedInterstitial() const override;
  bool IsLoadedRewardedVideo() const override;
  bool IsLoadedOpenAds() const override { return false; }

  double InterstitialPredictedRevenue() const { return interstitialPredictedRevenue; }
  double RewardPredictedRevenue() const { return rewardPredictedRevenue; }

  // Seconds to wait after a failed load, given the failures before it: 1, 2, 4 … up to 64.
  static double RetryDelay(int failuresBefore);

  Signal<> OnInterstitialLoaded;
  Signal<> OnRewardLoaded;

 protected:
  void InitializeImpl(Action onSuccess) override;
  // The banner is made as the network starts.
  void SetupBannerImpl() override {}
  void ShowBannerImpl() override;
  void HideBannerImpl() override;
  void LoadInterstitialImpl() override;
  void ShowInterstitialImpl(Action onClose, std::string placement) override;
  void LoadRewardedVideoImpl() override;
  void ShowRewardedVideoImpl(Action actionReward, Action actionOnFail, Action actionClose,
                             std::string placement) override;
  void LoadOpenAdsImpl(Action) override;
  void ShowOpenAdsImpl(std::string, Action) override;

 private:
  void OnInitialized(bool isSuccess);
  // Calls the guard after the wait for this many failures, and counts one more.
  RoutineHandle RetryLater(int& failures, void (MaxAds::*guard)());
  void ListenToBanner();
  void CreateBanner();
  void ListenToInterstitial();
  void ListenToRewarded();

  int bannerRetryCount = 0;
  RoutineHandle bannerRetryRoutine;
  int interstitialRetryCount = 0;
  Action onInterstitialClose;
  std::string interstitialPlacement;
  double interstitialPredictedRevenue = 0;
  int rewardRetryCount = 0;
  double rewardPredictedRevenue = 0;
  Action onRewardRW;
  Action onCloseRW;
  Action onFailRW;
  std::string rewardedPlacement;

  Action onInitialized;
  // The calls that started the mediation service, for the line that says how its start went.
  CallStack initializeStackTrace;
  bool isListeningToStart = false;
  bool hasRetriedStart = false;
};

}  // namespace pelmora::sdk
