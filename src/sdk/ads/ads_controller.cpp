/*
 * Tests removed adverts, cooldowns, player level and a remote switch before handing a request to
 * an advert network. Interstitials, rewarded videos and banners go to MAX, open ads to AdMob. The
 * networks and the two cooldown times sit in one record for the run, which every request reads
 * afresh. SetIntegrations has to run before an advert can be shown; a request that reaches an
 * unset network ends through one of the caller's actions, and banner calls then do nothing.
 */
#include "sdk/ads/ads_controller.h"

#include "engine/core/text.h"
#include "engine/system/run_records.h"
#include "engine/time/clock.h"
#include "platform/remote_config/remote_config.h"
#include "sdk/ads/base_ads_config.h"
#include "sdk/base_lib/log_utils.h"
#include "sdk/base_lib/require_property.h"
#include "sdk/base_lib/routine_runner.h"
#include "sdk/base_lib/thread_utils.h"
#include "sdk/integrations/admob_auto_bid_ads.h"
#include "sdk/integrations/max_ads.h"

namespace pelmora::sdk {
namespace {

constexpr double kOpenAdsAfterInterstitial = 10;
constexpr double kOpenAdsAfterOpenAds = 30;

// A key without a value counts as off. Case is ignored but the text must match whole: "TRUE" and
// "1" turn the switch on, "yes" does not.
bool IsRemoteSwitchOn(std::string_view key) {
  const std::optional<std::string> value = RemoteConfig::Get().Value(key);
  return value && (ToLower(*value) == "true" || *value == "1");
}

}  // namespace

struct AdsController::Run {
  // Both times start at the minimum date, so no cooldown holds back the first advert of a run.
  DateTime interstitialShowTime = DateTime::Min();
  DateTime openAdsShowTime = DateTime::Min();
  Ref<MaxAds> maxAds;
  Ref<AdMobAutoBidAds> admobAutoBidAds;
};

AdsController::Run& AdsController::ThisRun() { return RunRecords::Of<Run>(); }

void AdsController::SetIntegrations(MaxAds* max, AdMobAutoBidAds* admob) {
  ThisRun().maxAds = max;
  ThisRun().admobAutoBidAds = admob;
}

MaxAds* AdsController::GetMaxAds() { return ThisRun().maxAds.Get(); }

bool AdsController::IsCanShowInterstitial() {
  if (IsRemoveAdsAttribute::Value()) {
    LogUtils::Log("Interstitial not show| Remove Ads");
    return false;
  }
  // The stored time itself still counts as cooldown: with 12:00:30 stored, a request at exactly
  // 12:00:30 is refused.
  if (Clock::Now() <= ThisRun().interstitialShowTime) {
    LogUtils::Log("Interstitial not show| On cooldown");
    return false;
  }
  if (MinimumLevelShowInterstitialAttribute::Value() < CurrentLevelAttribute::Value()) return true;
  LogUtils::Log("Interstitial not show| Lower than minimum level");
  return false;
}

bool AdsController::IsCanShowOpenAds() {
  if (IsRemoveAdsAttribute::Value()) {
    LogUtils::Log("Open Ads not show| Remove Ads");
    return false;
  }
  if (Clock::Now() <= ThisRun().openAdsShowTime) {
    LogUtils::Log("Open Ads not show| On cooldown");
    return false;
  }
  return IsRemoteSwitchOn("open_ads");
}

void AdsController::ShowInterstitial(Action onClose, std::string placement, bool isShowBreakAds) {
  if (!IsCanShowInterstitial()) return onClose();
  ShowInterstitialUnchecked(std::move(onClose), std::move(placement), isShowBreakAds);
}

void AdsController::ShowInterstitialUnchecked(Action onClose, std::string placement, bool isShowBreakAds,
                                              Action onDisplayFailed) {
  if (!ThisRun().maxAds || !ThisRun().maxAds->IsLoadedInterstitial()) return onClose();
  // With a notice, the template decides when this runs, so it keeps copies of the actions and
  // looks the network up again. Both cooldowns count from here, not from the request: an advert
  // started at 12:00:00 holds open ads back through 12:00:10.
  auto show = [onClose, placement, onDisplayFailed] {
    LogUtils::Log("Show Max Interstitial", ColorDefine::Lima);
    Run& run = ThisRun();
    run.interstitialShowTime = Clock::Now() + TimeSpan::FromSeconds(InterstitialCooldownAttribute::Value());
    run.openAdsShowTime = Clock::Now() + TimeSpan::FromSeconds(kOpenAdsAfterInterstitial);
    if (!run.maxAds) return onClose();
    // Set for each show, even when empty, so that a failure action left by an earlier rewarded
    // fall-back cannot answer for this advert.
    run.maxAds->SetInterstitialDisplayFailed(onDisplayFailed);
    run.maxAds->ShowInterstitial(onClose, placement);
  };
  BaseAdsConfig* settings = BaseAdsConfig::Instance();
  if (isShowBreakAds && settings && settings->adBreakTemplate) return settings->adBreakTemplate->ShowAdBreak(show);
  show();
}

// The fall-back interstitial skips the gate's tests; when it cannot be shown, nothing is paid.
void AdsController::ShowRewardedVideo(Action onReward, Action onNotReady, Action onClose, std::string placement) {
  const Ref<MaxAds>& maxAds = ThisRun().maxAds;
  if (!maxAds) return onNotReady();
  if (maxAds->IsLoadedRewardedVideo()) {
    LogUtils::Log("Show Max Rewarded Video", ColorDefine::Lima);
    return maxAds->ShowRewardedVideo(std::move(onReward), std::move(onNotReady), std::move(onClose),
                                     std::move(placement));
  }
  // This test must stay ahead of the fall-back: ShowInterstitialUnchecked ends an unloaded request
  // through its close action, which here is the one that pays.
  if (!maxAds->IsLoadedInterstitial()) return onNotReady();
  const Action paid{Owner::Forever(), [onReward, onClose] {
                      onReward();
                      onClose();
                    }};
  // The prefix tells fall-backs apart in the placement: "shop" becomes "rw_shop".
  ShowInterstitialUnchecked(paid, "rw_" + placement, false, onNotReady);
}

void AdsController::ShowBanner() {
  if (IsRemoveAdsAttribute::Value()) return;
  LogUtils::Log("Show banner");
  if (MaxAds* maxAds = GetMaxAds()) maxAds->ShowBanner();
}

// Has no remove-ads test, so a banner already on screen can still be taken down after adverts are
// removed.
void AdsController::HideBanner() {
  LogUtils::Log("Hide Banner");
  if (MaxAds* maxAds = GetMaxAds()) maxAds->HideBanner();
}

void AdsController::ShowOpenAds(std::string placement, Action onClose) {
  if (!IsCanShowOpenAds()) return;
  Run& run = ThisRun();
  // Moved before the network is asked, so the 30 seconds run even if no open ad appears.
  run.openAdsShowTime = Clock::Now() + TimeSpan::FromSeconds(kOpenAdsAfterOpenAds);
  if (run.admobAutoBidAds) return run.admobAutoBidAds->ShowOpenAds(std::move(placement), std::move(onClose));
  onClose();
}

}  // namespace pelmora::sdk
