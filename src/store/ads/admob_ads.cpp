/*
 * Starts the mediation service and the advert SDK and decides when the app-open advert may appear.
 * Each service answers on its own, and its ready handler starts the loads that depend on it.
 * Interstitials and rewarded videos set isShowingAds and oldTime through BeginFullScreen, and
 * OnAppStateChanged reads both to tell a return from an advert from a return of the player.
 * OnFrame moves the banners on and feeds the interval that interstitials wait for.
 */
#include "store/ads/admob_ads.h"

#include "birds/bird_tools.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/scene_name.h"
#include "foundation/util/time_manager.h"
#include "platform/mediation/mediation.h"
#include "shell/game_controller.h"
#include "store/ads/ad_units.h"
#include "store/ads/app_open_ad_manager.h"
#include "store/ads/native_ads_manager.h"

namespace pelmora {
namespace {

constexpr float kAppOpenProgress = 0.9f;
constexpr int kAppOpenQuietSeconds = 30;
// Closing an advert also returns the app to the foreground, which must not bring the next one.
constexpr float kAfterAdvertSeconds = 1;

}  // namespace

AdmobAds& AdmobAds::Get() { return *ThisRun().instance; }

AdmobAds::AdmobAds(NativeAdsManager& adsManager) : adsManager(adsManager) {}

void AdmobAds::OnCreate() {
  EventBus::Listen(EventID::REMOVE_ADS, {this, [this] { DestroyBanner(); }});
}

void AdmobAds::Init() {
  Mediation& mediation = Mediation::Get();
  // Attached before Initialize, so the answer finds a listener.
  mediation.initialized.Listen({this, &AdmobAds::OnMediationReady});
  mediation.SetHasUserConsent(UseProfile::IsTrackedPremission() && UseProfile::GDPRContentValue());
  mediation.SetSdkKey(AdUnits::MaxSdkKey());
  mediation.Initialize();
  Log::Debug("Starting the advert services");
  AdvertSdk::Get().Initialize({this, &AdmobAds::OnAdvertSdkReady});
}

void AdmobAds::OnMediationReady() {
  Log::Debug("The mediation service is ready");
  InitInterstitial();
  InitializeRewardedAds();
  InitializeBannerMax();
}

void AdmobAds::OnAdvertSdkReady() {
  Log::Debug("The advert SDK is ready");
  // The loading-screen routine starts from the load callback, then still waits for progress above
  // 0.9.
  AppOpenAdManager::Instance().LoadAd({this, [this] { StartRoutine(ShowAppOpenAtLoading()); }});
  InitBannerAdmob();
  AdvertSdk::Get().appStateChanged.Listen({this, &AdmobAds::OnAppStateChanged});
  ThisRun().isAdmobInitDone = true;
  adsManager->OnInitAdmobDone();
}

void AdmobAds::OnFrame() {
  StepBanners();
  countdownAds += FrameTime::Delta();
}

Routine AdmobAds::ShowAppOpenAtLoading() {
  co_await Until([] { return GameController::ThisRun().progessLoading > kAppOpenProgress; });
  // A developer's run goes straight on to its tool, which no advert covers.
  if (Scenes::Current() == SceneName::LOADING_SCENE && !BirdTools::IsOn()) {
    AppOpenAdManager::Instance().ShowAdIfAvailable();
  }
}

void AdmobAds::OnAppStateChanged(AppState state) {
  if (!ThisRun().isAdmobInitDone || state != AppState::Foreground || Scenes::Current() == SceneName::LOADING_SCENE ||
      BirdTools::IsOn())
    return;
  // Time counts from oldTime, set when an advert starts: a return after 30 seconds stays quiet,
  // one after 31 may bring an advert. isShowingAds covers adverts that run longer.
  if (isShowingAds || TimeManager::CaculateTime(oldTime, Clock::Now()) <= kAppOpenQuietSeconds) return;
  AppOpenAdManager::Instance().ShowAdIfAvailable();
  oldTime = Clock::Now();
  // The attempt also restarts the interstitial interval, so the two kinds do not follow each other
  // closely.
  countdownAds = 0;
}

void AdmobAds::BeginFullScreen() {
  isShowingAds = true;
  oldTime = Clock::Now();
}

void AdmobAds::RefeshCloseAds() {
  Routines::After(Seconds(kAfterAdvertSeconds), {this, [this] { isShowingAds = false; }});
}

}  // namespace pelmora
