/*
 * Loads and shows app-open adverts through AdvertSdk and keeps the next one coming. A loaded
 * advert is held in appOpenAd with listeners for its close, its payment and a failed presentation;
 * a close or a failed presentation asks for another load. Calls for interstitials, rewarded video
 * or hiding a banner only write a log line, and their callbacks are never run.
 */
#include "sdk/integrations/admob_auto_bid_ads.h"

#include "platform/advert_sdk/advert_sdk.h"
#include "sdk/base_lib/json_utils.h"
#include "sdk/base_lib/log_utils.h"
#include "sdk/integrations/integration_configs.h"

namespace pelmora::sdk {
namespace {

constexpr const char* kPlatform = "Admob Auto Bid";

// Without a configuration the unit is an empty string.
std::string AppOpenUnit() {
  const AdMobConfig* config = AdMobConfig::Instance();
  return config ? config->Auto_OpenAppId() : std::string();
}

}  // namespace

bool AdMobAutoBidAds::IsLoadedOpenAds() const { return appOpenAd && appOpenAd->CanShow(); }

void AdMobAutoBidAds::InitializeImpl(Action onSuccess) {
  // A call that comes while a start is pending ends here, and its onSuccess is not kept.
  if (onInitializing) return LogUtils::Log("Admob AutoBid already on initializing");
  onInitializing = true;
  LogUtils::Log("Admob AutoBid initialize");
  AdvertSdk::Get().Initialize({this, [this, onSuccess] {
                                 const Json status = Json::Object({{"isReady", true}});
                                 LogUtils::Log("Admob AutoBid initialize status: " + JsonUtils::ToJson(status));
                                 // Both flags change before onSuccess runs, so the callback
                                 // already sees a finished start.
                                 onInitializing = false;
                                 isInitialized = true;
                                 onSuccess();
                               }});
}

void AdMobAutoBidAds::HideBannerImpl() { LogUtils::Log(IntegrationName() + " is not support banner"); }
void AdMobAutoBidAds::LoadInterstitialImpl() { LogUtils::Log(IntegrationName() + " is not support interstitial"); }
void AdMobAutoBidAds::ShowInterstitialImpl(Action, std::string) {
  LogUtils::Log(IntegrationName() + " is not support interstitial");
}
void AdMobAutoBidAds::LoadRewardedVideoImpl() { LogUtils::Log(IntegrationName() + " is not support rewarded video"); }
void AdMobAutoBidAds::ShowRewardedVideoImpl(Action, Action, Action, std::string) {
  LogUtils::Log(IntegrationName() + " is not support rewarded video");
}

void AdMobAutoBidAds::LoadOpenAdsImpl(Action onSuccess) {
  onLoadingOpenAds = true;
  const auto loaded = [this, onSuccess](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
    onLoadingOpenAds = false;
    // Whatever the result, the advert that closed before this load is released here, outside its
    // own notice.
    closedAd.reset();
    // A failure leaves appOpenAd as it was and does not run onSuccess.
    if (!ad) return LogUtils::LogError("Admob auto bid open ad failed: " + error);
    appOpenAd = ad;
    ad->closed.Listen({this, [this] {
                         // Moved, not reset: this listener belongs to the advert's own signal, so
                         // the advert must outlive the notice. The move also leaves appOpenAd
                         // empty, so IsLoadedOpenAds is false until another load succeeds.
                         closedAd = std::move(appOpenAd);
                         LoadOpenAds({});
                       }});
    ad->paid.Listen({this, [](const AdValue& value) {
                       LogUtils::Log(fmt::format("Admob auto bid open ad paid: {} {}", value.micros / 1'000'000,
                                                 value.currencyCode));
                       LogAdRevenue(AdType::OpenAds, kPlatform, value.Amount(), value.currencyCode, true);
                     }});
    // The advert that failed stays in appOpenAd until a later load succeeds and replaces it.
    ad->failedToPresent.Listen({this, [this] {
                                  LogUtils::LogError("Admob auto bid open ad failed: could not present");
                                  LoadOpenAds({});
                                }});
    onSuccess();
  };
  AdvertSdk::Get().LoadAppOpen(AppOpenUnit(), {}, {this, loaded});
}

void AdMobAutoBidAds::ShowOpenAdsImpl(std::string placementName, Action actionClose) {
  // Needs an advert in appOpenAd, so IsLoadedOpenAds must hold first. The listener is added before
  // Show so that the close cannot come ahead of it.
  appOpenAd->closed.Listen({this, [actionClose] { actionClose(); }});
  LogAdView(AdType::OpenAds, kPlatform, placementName);
  appOpenAd->Show({});
}

}  // namespace pelmora::sdk
