/*
 * Loads an app-open advert ahead of time and shows it when asked. A request that finds nothing
 * usable starts a load and shows nothing, so the advert serves a later request. The opened and
 * closed signals keep isShowingAd, and a close or a failed presentation empties the stock and
 * loads again.
 */
#include "store/ads/app_open_ad_manager.h"

#include "engine/core/log.h"
#include "engine/system/run_records.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "store/ads/ad_revenue.h"
#include "store/ads/ad_units.h"
#include "store/ads/admob_ads.h"

namespace pelmora {
namespace {

constexpr double kHoursUntilStale = 4;

}  // namespace

// The manager of this run: a new run starts with no advert in stock.
struct AppOpenAdManager::Run {
  AppOpenAdManager instance;
};

AppOpenAdManager& AppOpenAdManager::Instance() { return RunRecords::Of<Run>().instance; }

bool AppOpenAdManager::IsAdAvailable() const {
  // The limit is exclusive: an advert loaded at 08:00 UTC is still offered at 11:59 and is stale
  // at 12:00.
  return ad && (Clock::UtcNow() - loadTime).TotalHours() < kHoursUntilStale;
}

void AppOpenAdManager::LoadAd(const Action& actionLoadDone) {
  const auto keep = [this, actionLoadDone](const std::shared_ptr<FullScreenAd>& loaded, const std::string& error) {
    // A failed load leaves the stock and its load time as they were.
    if (!loaded) return Log::Debug("Failed to load the ad. (reason: {0})", error);
    ad = loaded;
    Log::Debug("App open ad loaded");
    loadTime = Clock::UtcNow();
    actionLoadDone();
  };
  AdvertSdk::Get().LoadAppOpen(AdUnits::AD_UNIT_ID(), {}, {this, keep});
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (UseProfile::IsRemoveAds()) return;
  if (!IsAdAvailable() || isShowingAd) return LoadAd();
  // An advert that cannot show now stays in stock, and no new load starts.
  if (!ad->CanShow()) return;

  // Held apart, because a load that ends meanwhile replaces the one in stock.
  adOnScreen = ad;
  ad->closed.Listen({this, &AppOpenAdManager::OnClosed});
  ad->failedToPresent.Listen({this, &AppOpenAdManager::ReplaceAd});
  ad->opened.Listen({this, &AppOpenAdManager::OnOpened});
  ad->impression.Listen({this, [] { Log::Debug("Recorded ad impression"); }});
  ad->paid.Listen({this, [](const AdValue& value) { ReportFullScreenRevenue("app_open", "app_open_ads", value); }});
  ad->Show({});
}

void AppOpenAdManager::OnOpened() {
  Log::Debug("Displayed app open ad");
  isShowingAd = true;
  AdmobAds::Get().SetIsCooldownAdmobBanner(false);
}

void AppOpenAdManager::OnClosed() {
  Log::Debug("Closed app open ad");
  isShowingAd = false;
  AdmobAds::Get().SetIsCooldownAdmobBanner(true);
  ReplaceAd();
}

void AppOpenAdManager::ReplaceAd() {
  // Emptied before the load, so that if the load fails the used advert is not offered again.
  ad.reset();
  LoadAd();
}

}  // namespace pelmora
