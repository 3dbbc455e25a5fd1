/*
 * Stands between callers and one advert network, checking that the network has started and that an
 * advert is loaded before calling the network's own Impl methods. A request that comes too early
 * starts the network or a load instead; interstitials and rewarded videos also report the failure
 * straight away, while an open ad is tried again after its load. The derived network supplies the
 * loaded tests and the Impl methods. Shown interstitials are counted in the preference store, and
 * revenue and views are sent to analytics on the main thread.
 */
#include "sdk/ads/base_ads_integration.h"

#include "platform/analytics/analytics.h"
#include "sdk/base_lib/local_storage_utils.h"
#include "sdk/base_lib/log_utils.h"
#include "sdk/base_lib/require_property.h"
#include "sdk/base_lib/thread_utils.h"

namespace pelmora::sdk {
namespace {

constexpr const char* kNumberAdsToday = "number_ads_today";
constexpr const char* kNumberAdsThisSession = "number_ads_this_session";

// Saves on every change, so a count survives a run that ends abruptly; one interstitial therefore
// saves twice, once for each counter.
void SetAndSave(std::string_view key, int value) {
  LocalStorageUtils::SetInt(key, value);
  LocalStorageUtils::Save();
}

}  // namespace

std::string_view ToLogString(AdType adType) {
  switch (adType) {
    case AdType::Banner: return "banner";
    case AdType::Interstitial: return "interstitial";
    case AdType::Rewarded: return "reward";
    case AdType::OpenAds: return "open_ads";
    // Covers None as well as any number cast to the enum that has no name there.
    default: return "none";
  }
}

// The session count lives in the same lasting store as the other one, so it has to be set back to
// 0 at start-up or it would carry on from the previous run.
void AdsDatabase::Initialize() { SetNumberAdsThisSession(0); }
int AdsDatabase::NumberAdsToday() { return LocalStorageUtils::GetInt(kNumberAdsToday, 0); }
void AdsDatabase::SetNumberAdsToday(int value) { SetAndSave(kNumberAdsToday, value); }
int AdsDatabase::NumberAdsThisSession() { return LocalStorageUtils::GetInt(kNumberAdsThisSession, 0); }
void AdsDatabase::SetNumberAdsThisSession(int value) { SetAndSave(kNumberAdsThisSession, value); }

void BaseAdsIntegration::Initialize(Action onSuccess) {
  if (!isInitialized) return InitializeImpl(std::move(onSuccess));
  // Already started, so the caller's action runs at once, before this call returns.
  onSuccess();
}

void BaseAdsIntegration::ShowBanner() {
  if (isInitialized) return ShowBannerImpl();
  // The request is not kept: once the network has started, the banner has to be asked for again.
  InitializeImpl({});
}

void BaseAdsIntegration::HideBanner() {
  if (isInitialized) return HideBannerImpl();
  InitializeImpl({});
}

void BaseAdsIntegration::LoadInterstitial() {
  if (!isInitialized) return InitializeImpl({});
  // The loading flag is tested before the loaded state, so a second call during a load is logged
  // and starts nothing.
  if (onLoadingInterstitial) return LogUtils::LogError(IntegrationName() + " Already loading interstitial");
  if (IsLoadedInterstitial()) return LogUtils::Log(IntegrationName() + " Interstitial is loaded");
  LoadInterstitialImpl();
}

// An interstitial that is not shown ends through the display-failed action, when one is set: a close action may pay.
void BaseAdsIntegration::ShowInterstitial(Action onClose, std::string placement) {
  if (!isInitialized) {
    EndUnshownInterstitial(onClose);
    return InitializeImpl({});
  }
  if (IsLoadedInterstitial()) {
    ShowInterstitialImpl(std::move(onClose), std::move(placement));
    // Counted once the show has been handed to the network, without waiting for the advert to
    // close. With 4 today and 1 this session, the store then holds 5 and 2.
    AdsDatabase::SetNumberAdsToday(AdsDatabase::NumberAdsToday() + 1);
    AdsDatabase::SetNumberAdsThisSession(AdsDatabase::NumberAdsThisSession() + 1);
    return;
  }
  EndUnshownInterstitial(onClose);
  LoadInterstitialImpl();
}

// Runs exactly one of the two actions. Both are emptied before either runs, so an action that asks
// for another interstitial can set a new failure action without it being wiped, and the old one
// cannot run twice.
void BaseAdsIntegration::EndUnshownInterstitial(Action& onClose) {
  Action onFail = std::exchange(onInterstitialDisplayFailed, {});
  Action close = std::exchange(onClose, {});
  if (onFail) return onFail();
  close();
}

void BaseAdsIntegration::LoadRewardedVideo() {
  if (!isInitialized) return InitializeImpl({});
  if (onLoadingRewardedVideo) return LogUtils::LogError(IntegrationName() + " Already loading rewarded video");
  if (IsLoadedRewardedVideo()) return LogUtils::Log(IntegrationName() + " Rewarded video is loaded");
  LoadRewardedVideoImpl();
}

void BaseAdsIntegration::ShowRewardedVideo(Action actionReward, Action actionOnFail, Action actionClose,
                                           std::string placement) {
  if (!isInitialized) {
    actionOnFail();
    return InitializeImpl({});
  }
  if (IsLoadedRewardedVideo()) {
    return ShowRewardedVideoImpl(std::move(actionReward), std::move(actionOnFail), std::move(actionClose),
                                 std::move(placement));
  }
  // The caller hears of the failure before the load begins; the advert loaded here serves a later
  // request, not this one.
  actionOnFail();
  LoadRewardedVideoImpl();
}

void BaseAdsIntegration::LoadOpenAds(Action onSuccess) {
  if (!isInitialized) return InitializeImpl({});
  if (onLoadingOpenAds) return LogUtils::LogError(IntegrationName() + " Already loading open ads");
  if (IsLoadedOpenAds()) return LogUtils::Log(IntegrationName() + " Open ads is loaded");
  LoadOpenAdsImpl(std::move(onSuccess));
}

// While the network has not started, the close action does not run.
void BaseAdsIntegration::ShowOpenAds(std::string placementName, Action actionClose) {
  if (!isInitialized) return InitializeImpl({});
  if (IsLoadedOpenAds()) return ShowOpenAdsImpl(std::move(placementName), std::move(actionClose));
  // Once the load succeeds, the same request passes through all the tests again with its placement
  // and close action, and is shown if the advert is then loaded.
  LoadOpenAds({this, [this, placementName, actionClose] { ShowOpenAds(placementName, actionClose); }});
}

void BaseAdsIntegration::LogAdRevenue(AdType adType, std::string adPlatform, double value, std::string currency,
                                      bool isSubRev) {
  // The texts are moved into the lambda so that it does not depend on the caller's arguments if it
  // runs after this call has returned.
  ThreadUtils::RunOnMainThread(
      [adType, adPlatform = std::move(adPlatform), value, currency = std::move(currency), isSubRev] {
        AnalyticsParameters parameters{{"ad_platform", adPlatform},
                                       {"ad_format", std::string(ToLogString(adType))},
                                       {"value", value},
                                       {"currency", currency}};
        Analytics& analytics = Analytics::Get();
        analytics.LogEvent("ad_impression", parameters);
        if (isSubRev) analytics.LogEvent("sub_revenue", parameters);
        // Added only after the first two events are sent: "ad_impression" and "sub_revenue" carry
        // four parameters, "ad_revenue_sdk" carries six.
        parameters.push_back({"level", std::to_string(CurrentLevelAttribute::Value())});
        parameters.push_back({"level_mode", CurrentLevelModeAttribute::Value()});
        analytics.LogEvent("ad_revenue_sdk", parameters);
      });
}

void BaseAdsIntegration::LogAdView(AdType adType, std::string adPlatform, std::string placement) {
  ThreadUtils::RunOnMainThread([adType, adPlatform = std::move(adPlatform), placement = std::move(placement)] {
    Analytics::Get().LogEvent("ad_view", {{"ad_platform", adPlatform},
                                          {"ad_format", std::string(ToLogString(adType))},
                                          {"placement", placement},
                                          {"device_id", DeviceIdAttribute::Value()}});
  });
}

}  // namespace pelmora::sdk
