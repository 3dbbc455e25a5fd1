/*
 * Keeps the adaptive, collapsible and mediation banners from covering each other and renews the
 * two that the advert SDK supplies. ShowBanner picks the adaptive banner once it has loaded and is
 * enabled, and the mediation service's until then. ShowBannerCollap puts the collapsible one in
 * its place, and collapsing it leads through HideBannerCollap back to ShowBanner and to a new
 * load. StepBanners, run each frame, counts down to the adaptive refresh and to the retry of a
 * failed collapsible load.
 */
#include <algorithm>

#include "birds/bird_tools.h"
#include "engine/core/log.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "services/config/remote_config_controller.h"
#include "store/ads/ad_revenue.h"
#include "store/ads/ad_units.h"
#include "store/ads/admob_ads.h"

namespace pelmora {
namespace {

using Keys = RemoteConfigKeys;
using Remote = RemoteConfigController;

// In seconds, unless the remote configuration says otherwise.
constexpr float kRefreshPeriod = 30;
constexpr float kLeastTimeToRefresh = 5;
constexpr float kCollapsibleCoolDown = 15;
constexpr float kCollapsibleRetry = 15;

constexpr float kReshowDelay = 0.3f;

enum class Banner { None, FallBack, Adaptive, Collapsible };

// Skips a null view, since ShowOnly may run before InitBannerAdmob has made the two.
void SetShown(const std::shared_ptr<BannerView>& view, bool isShown) {
  if (view) isShown ? view->Show() : view->Hide();
}

// Sets all three banners on each call, so no caller has to know which one was in sight before.
void ShowOnly(Banner banner, const std::shared_ptr<BannerView>& adaptive,
              const std::shared_ptr<BannerView>& collapsible) {
  Mediation::BannerFormat& fallBack = Mediation::Get().Banner();
  banner == Banner::FallBack ? fallBack.Show(AdUnits::BanerAdUnitId()) : fallBack.Hide(AdUnits::BanerAdUnitId());
  SetShown(adaptive, banner == Banner::Adaptive);
  SetShown(collapsible, banner == Banner::Collapsible);
}

// The new view stays hidden until ShowOnly picks it, and carries no listeners, so callers attach
// theirs again after each call.
void Recreate(std::shared_ptr<BannerView>& view, std::string_view unitId) {
  if (view) view->Destroy();
  view = AdvertSdk::Get().CreateBanner(unitId, AdvertSdk::Get().AnchoredAdaptiveSize());
  view->Hide();
}

}  // namespace

void AdmobAds::ShowBanner() {
  if (UseProfile::IsRemoveAds() || BirdTools::IsOn()) return;
  ShowOnly(ThisRun().isAdmobInitDone && isShowAdmobBanner ? Banner::Adaptive : Banner::FallBack, bannerView,
           bannerViewCollap);
}

void AdmobAds::DestroyBanner() {
  // The banners' trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("destroy banner");
  ShowOnly(Banner::None, bannerView, bannerViewCollap);
}

void AdmobAds::ShowBannerCollap() {
  if (!Remote::GetBoolConfig("is_show_collap_policy", true)) return;
  Log::Debug("show banner collap start{}", timerShowAdmobCollap);
  // timerShowAdmobCollap starts at 100, so the default wait of 15 does not hold back the first
  // show. After a collapse it restarts at 0, and the banner may return once it reaches 15.
  if (UseProfile::IsRemoveAds() || BirdTools::IsOn() || !isShowAdmobBanner ||
      CoolDownShowAdmobCollap() > timerShowAdmobCollap)
    return;
  Log::Debug("show banner collap");
  ShowOnly(Banner::Collapsible, bannerView, bannerViewCollap);
}

void AdmobAds::HideBannerCollap() {
  SetIsCooldownAdmobBanner(true);
  // ShowBanner returns early when adverts are removed, so the collapsible banner is hidden here
  // first.
  SetShown(bannerViewCollap, false);
  ShowBanner();
  if (ThisRun().isAdmobInitDone) LoadBannerCollap();
}

void AdmobAds::SetIsCooldownAdmobBanner(bool value) {
  isCooldownAdmobBanner = value;
  // Lifts the remaining time to the minimum but never shortens it: with the default of 5, 2
  // seconds left become 5 and 20 stay 20.
  cooldownAdmobBannerTimer = std::max<double>(
      cooldownAdmobBannerTimer, Remote::GetFloatConfig(Keys::MINIMUM_TIME_SHOW_COLLAPSE, kLeastTimeToRefresh));
}

float AdmobAds::CoolDownShowAdmobCollap() {
  return Remote::GetFloatConfig(Keys::COOL_DOWN_SHOW_COLLAP_BANNER, kCollapsibleCoolDown);
}

void AdmobAds::InitializeBannerMax() {
  Mediation::BannerFormat& banner = Mediation::Get().Banner();
  const auto onLoaded = [this] {
    Log::Debug("Request success");
    reloadBannerCoru.Stop();
  };
  const auto onLoadFailed = [this] {
    // Drops the pending attempt, so repeated failures leave only one ShowBanner waiting.
    reloadBannerCoru.Stop();
    reloadBannerCoru = Routines::After(Seconds(kReshowDelay), {this, &AdmobAds::ShowBanner});
  };
  banner.loaded.Listen({this, onLoaded});
  banner.loadFailed.Listen({this, onLoadFailed});
  banner.clicked.Listen({this, [] { Log::Debug("Click Baner !!!"); }});
  banner.revenuePaid.Listen({this, &OnAdRevenuePaidEvent});

  const std::string unitId = AdUnits::BanerAdUnitId();
  banner.Create(unitId);
  banner.SetBackgroundColor(unitId, kClear);
  banner.SetExtraParameter(unitId, "adaptive_banner", "true");
  ShowBanner();
}

void AdmobAds::InitBannerAdmob() {
  LoadBannerAdmob();
  LoadBannerCollap();
}

void AdmobAds::LoadBannerAdmob() {
  Recreate(bannerView, AdUnits::BANNER_ADMOB_ID());
  SetIsCooldownAdmobBanner(true);
  isTryLoadAdmobBanner = true;
  bannerView->loaded.Listen({this, [this] { OnBannerAdmobAnswered(true); }});
  bannerView->loadFailed.Listen({this, [this] { OnBannerAdmobAnswered(false); }});
  bannerView->paid.Listen({this, [](const AdValue& value) { ReportBannerRevenue("banner", value); }});
  bannerView->LoadAd(bannerHomeLoadRequest);
}

void AdmobAds::OnBannerAdmobAnswered(bool isLoaded) {
  // After a failure this flag stays true, so the countdown runs on and a refresh tries again,
  // after 30 seconds by default. A loaded banner that the configuration disables leaves this flag
  // and isShowAdmobBanner false, and its countdown stops.
  isTryLoadAdmobBanner = !isLoaded;
  isAwaitingRefresh = false;
  cooldownAdmobBannerTimer = Remote::GetFloatConfig(Keys::COOLDOWN_ADMOB_REFRESH, kRefreshPeriod);
  if (!isLoaded) return;
  isShowAdmobBanner = Remote::GetBoolConfig(Keys::ENABLE_ADMOB_BANNER, true);
  ShowBanner();
}

void AdmobAds::RefreshAdmobBanner() {
  Log::Debug("refresh banner");
  isTryLoadAdmobBanner = true;
  // Holds the countdown until the answer comes; otherwise the spent timer would ask for a load on
  // every frame.
  isAwaitingRefresh = true;
  bannerView->LoadAd(bannerHomeLoadRequest);
}

void AdmobAds::LoadBannerCollap() {
  Recreate(bannerViewCollap, AdUnits::BANNER_ADMOB_COLLAP());
  const auto onCollapsed = [this] {
    HideBannerCollap();
    timerShowAdmobCollap = 0;
  };
  bannerViewCollap->loaded.Listen({this, [this] { isReloadBannerCollap = false; }});
  bannerViewCollap->loadFailed.Listen({this, [this] { SetReloadBannerCollap(true); }});
  bannerViewCollap->paid.Listen({this, [](const AdValue& value) { ReportBannerRevenue("banner_collap", value); }});
  bannerViewCollap->fullScreenContentClosed.Listen({this, onCollapsed});
  bannerViewCollap->LoadAd({.extras = {{"collapsible", "bottom"}}});
  // Ends the wait that led here, or StepBanners would rebuild the banner on every frame while the
  // load runs.
  SetReloadBannerCollap(false);
}

void AdmobAds::SetReloadBannerCollap(bool isWaiting) {
  isReloadBannerCollap = isWaiting;
  timerReloadBannerCollap = 0;
  timeReloadBannerCollap = Remote::GetFloatConfig(Keys::RELOAD_BANNER_COLLAPSE_TIME, kCollapsibleRetry);
}

void AdmobAds::StepBanners() {
  if (isShowAdmobBanner || isTryLoadAdmobBanner) {
    if (isCooldownAdmobBanner && !isAwaitingRefresh) {
      // The refresh counts real time, while the collapsible banner's timers count game time.
      cooldownAdmobBannerTimer -= FrameTime::ExactDelta(TimeKind::Real);
      if (cooldownAdmobBannerTimer <= 0) RefreshAdmobBanner();
    }
    timerShowAdmobCollap += FrameTime::Delta();
  }
  if (isReloadBannerCollap) {
    timerReloadBannerCollap += FrameTime::Delta();
    if (timerReloadBannerCollap >= timeReloadBannerCollap) LoadBannerCollap();
  }
}

}  // namespace pelmora
