/*
 * Loads, shows and finishes interstitials. ShowInterstitial applies the rules, and
 * StartInterstitial either runs the continuation at once when nothing is loaded or queues it in
 * actionsAfterAdBreak. DisplayInterstitial moves the queue to actionInterstitialClose, which the
 * hidden or display-failure event empties before the next load is requested. An interstitial can
 * also fill in for a rewarded video, and then that event settles the video request first.
 */
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/profile/use_profile.h"
#include "services/analytics/analytics_controller.h"
#include "services/segments/segment_controller.h"
#include "store/ads/ad_break_box.h"
#include "store/ads/ad_revenue.h"
#include "store/ads/ad_units.h"
#include "store/ads/admob_ads.h"

namespace pelmora {
namespace {

constexpr float kRetrySeconds = 3;

Mediation::FullScreenFormat& Interstitial() { return Mediation::Get().Interstitial(); }

}  // namespace

void AdmobAds::InitInterstitial() {
  Interstitial().loaded.Listen({this, [this] { isLoading = true; }});
  Interstitial().loadFailed.Listen({this, &AdmobAds::OnInterstitialFailedEvent});
  Interstitial().displayFailed.Listen({this, &AdmobAds::InterstitialFailedToDisplayEvent});
  Interstitial().hidden.Listen({this, &AdmobAds::OnInterstitialHiddenEvent});
  Interstitial().clicked.Listen({this, &AdmobAds::MaxSdkCallbacks_OnInterstitialClickedEvent});
  Interstitial().displayed.Listen({this, &AdmobAds::MaxSdkCallbacks_OnInterstitialDisplayedEvent});
  // Nobody heard the answer to a request made before now.
  isLoading = false;
  RequestInterstitial();
  Interstitial().revenuePaid.Listen({this, &OnAdRevenuePaidEvent});
  Scenes::unloaded.Listen({this, &AdmobAds::AbandonAdBreak});
}

bool AdmobAds::IsLoadedInterstitial() const { return Interstitial().IsReady(AdUnits::InterstitialAdUnitId()); }

void AdmobAds::RequestInterstitial() {
  // Stays true after a load too, so repeated requests do nothing until a display, click, hide or
  // failure event clears it.
  if (isLoading) return;
  Interstitial().Load(AdUnits::InterstitialAdUnitId());
  AnalyticsController::LogInterLoad();
  isLoading = true;
}

bool AdmobAds::ShowInterstitial(bool isShowImmediatly, std::string_view actionWatchLog, Action actionIniterClose,
                                bool isInGame) {
  // The interstitials' trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("show inter ========{}", countdownAds);
  if (UseProfile::IsRemoveAds()) {
    actionIniterClose();
    return false;
  }
  const auto& rule = CurrentSegment().adsData.config->interstitials;
  // Both limits are strict: with a minimum level of 5 and an interval of 60, level 6 qualifies
  // once more than 60 seconds have passed.
  const bool isEligible =
      UseProfile::CurrentLevel() > rule.minimumLevel && countdownAds > static_cast<float>(rule.minimumInterval);
  if (isShowImmediatly || isEligible) {
    StartInterstitial(actionWatchLog, std::move(actionIniterClose), isInGame);
  } else {
    actionIniterClose();
  }
  // Also true when no advert was shown; only the removal of adverts gives false.
  return true;
}

void AdmobAds::ShowInterAutoClaim(std::string_view actionWatchLog, Action actionIniterClose) {
  StartInterstitial(actionWatchLog, std::move(actionIniterClose), false);
}

void AdmobAds::StartInterstitial(std::string_view placement, Action close, bool isInGame) {
  if (!IsLoadedInterstitial()) {
    close();
    SetIsCooldownAdmobBanner(true);
    return RequestInterstitial();
  }
  // Set before the notice, so the app-open advert already stays away during the ad break.
  BeginFullScreen();
  // A second request during the ad break shares its advert, so that neither caller is left waiting.
  const bool isBreakRunning = !actionsAfterAdBreak.empty();
  actionsAfterAdBreak.push_back(std::move(close));
  if (!isInGame && !isBreakRunning) return DisplayInterstitial(placement);
  Log::Debug("show inter ======");
  // Keeps its own copy of the placement, because the view may not outlive the wait. A second
  // request restarts the half second, and its placement is the one reported.
  AdBreakBox::Setup().Show({this, [this, placement = std::string(placement)] { DisplayInterstitial(placement); }});
}

void AdmobAds::DisplayInterstitial(std::string_view placement) {
  actionInterstitialClose = std::exchange(actionsAfterAdBreak, {});
  SetIsCooldownAdmobBanner(false);
  Interstitial().Show(AdUnits::InterstitialAdUnitId(), placement);
  countdownAds = 0;
  AnalyticsController::LogInterShow(placement);
  UseProfile::SetNumberOfAdsInDay(UseProfile::NumberOfAdsInDay() + 1);
  ++UseProfile::ThisRun().NumberOfAdsInPlay;
}

// The notice dies with its scene, and the advert that it announced never comes.
void AdmobAds::AbandonAdBreak() {
  if (actionsAfterAdBreak.empty()) return;
  isShowingAds = false;
  // An interstitial that fills in for a video has queued an empty continuation, so its caller is
  // told through the video request.
  if (IsFallBackRunning()) FailVideoRequest();
  for (const Action& close : std::exchange(actionsAfterAdBreak, {})) close();
}

void AdmobAds::RunInterstitialClose() {
  if (actionInterstitialClose.empty()) return;
  // The list is emptied before the calls, so a continuation that asks for another interstitial
  // does not alter the list being walked.
  for (const Action& close : std::exchange(actionInterstitialClose, {})) close();
  SetIsCooldownAdmobBanner(true);
}

void AdmobAds::OnInterstitialFailedEvent() {
  isLoading = false;
  RunInterstitialClose();
  // An advert requested during these 3 seconds, and still loading or ready, makes the delayed call
  // do nothing.
  Routines::After(Seconds(kRetrySeconds), {this, &AdmobAds::RequestInterstitial});
}

void AdmobAds::InterstitialFailedToDisplayEvent() {
  isLoading = false;
  if (IsFallBackRunning()) FailVideoRequest();
  RunInterstitialClose();
  RequestInterstitial();
}

void AdmobAds::MaxSdkCallbacks_OnInterstitialDisplayedEvent() {
  Log::Debug("InterstitialAdOpenedEvent");
  isLoading = false;
  FrameTime::SetScale(0);
}

void AdmobAds::MaxSdkCallbacks_OnInterstitialClickedEvent() {
  AnalyticsController::LogInterClick();
  isLoading = false;
}

void AdmobAds::OnInterstitialHiddenEvent() {
  isLoading = false;
  Log::Debug("InterstitialAdClosedEvent");
  // Undoes the zero scale set on display, before any continuation runs.
  FrameTime::SetScale(1);
  if (IsFallBackRunning()) {
    // Taken out before its actions run, because ShowVideoReward refuses a new video while one is
    // stored.
    const VideoRequest request = TakeVideoRequest();
    request.actionRewardVideo();
    request.actionClose();
  }
  RunInterstitialClose();
  countdownAds = 0;
  RequestInterstitial();
  RefeshCloseAds();
}

}  // namespace pelmora
