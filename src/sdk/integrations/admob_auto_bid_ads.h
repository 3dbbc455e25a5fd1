#pragma once

#include <memory>
#include <string>

#include "sdk/ads/base_ads_integration.h"

namespace pelmora {
class BannerView;
class FullScreenAd;
}  // namespace pelmora

namespace pelmora::sdk {

// App-open adverts through the advert network; it serves nothing else.
class AdMobAutoBidAds final : public BaseAdsIntegration {
 public:
  std::string IntegrationName() const override { return "Admob Auto Bid"; }
  bool IsLoadedInterstitial() const override { return false; }
  bool IsLoadedRewardedVideo() const override { return false; }
  bool IsLoadedOpenAds() const override;

 protected:
  void InitializeImpl(Action onSuccess) override;
  // It serves no banner.
  void SetupBannerImpl() override {}
  void ShowBannerImpl() override {}
  void HideBannerImpl() override;
  void LoadInterstitialImpl() override;
  void ShowInterstitialImpl(Action onClose, std::string placement) override;
  void LoadRewardedVideoImpl() override;
  void ShowRewardedVideoImpl(Action actionReward, Action actionOnFail, Action actionClose,
                             std::string placement) override;
  void LoadOpenAdsImpl(Action onSuccess) override;
  void ShowOpenAdsImpl(std::string placementName, Action actionClose) override;

 private:
  std::shared_ptr<FullScreenAd> appOpenAd;
  // The network's other formats, which this integration never loads, so these stay empty.
  std::shared_ptr<BannerView> bannerView;
  std::shared_ptr<FullScreenAd> interstitialAd;
  std::shared_ptr<FullScreenAd> rewardedAd;
  // The advert that has just closed, kept until the next one loads, as its own notice is still being told.
  std::shared_ptr<FullScreenAd> closedAd;
};

}  // namespace pelmora::sdk
