/*
 * Runs rewarded videos through the mediation service and rewarded interstitials through the advert
 * SDK. ShowVideoReward stores the caller's actions in video, and the later events pay, close or
 * fail that request. When no video is ready but an interstitial is, the interstitial takes the
 * request over and its handlers settle it. The rewarded interstitial keeps its own two actions,
 * and OnAdContentclose runs them and loads the next advert.
 */
#include "engine/core/log.h"
#include "foundation/profile/use_profile.h"
#include "platform/reachability/reachability.h"
#include "services/analytics/analytics_controller.h"
#include "store/ads/ad_revenue.h"
#include "store/ads/ad_units.h"
#include "store/ads/admob_ads.h"

namespace pelmora {
namespace {

using Notice = Mediation::Notice;

constexpr float kRetrySeconds = 15;
constexpr float kRewardInterDelay = 0.1f;

Mediation::FullScreenFormat& Rewarded() { return Mediation::Get().Rewarded(); }

}  // namespace

void AdmobAds::InitializeRewardedAds() {
  Rewarded().loadFailed.Listen({this, [this](const Notice& notice) { OnRewardedAdFailedEvent(notice.errorCode); }});
  Rewarded().displayFailed.Listen(
      {this, [this](const Notice& notice) { OnRewardedAdFailedToDisplayEvent(notice.errorCode); }});
  Rewarded().displayed.Listen({this, &AdmobAds::OnRewardedAdDisplayedEvent});
  Rewarded().clicked.Listen({this, &AdmobAds::OnRewardedAdClickedEvent});
  Rewarded().hidden.Listen({this, &AdmobAds::OnRewardedAdDismissedEvent});
  Rewarded().rewardReceived.Listen({this, &AdmobAds::OnRewardedAdReceivedRewardEvent});
  Rewarded().revenuePaid.Listen({this, &OnAdRevenuePaidEvent});
  // Loads only after the listeners are attached, so the first answer is heard.
  LoadRewardedAd();
}

void AdmobAds::LoadRewardedAd() { Rewarded().Load(AdUnits::RewardedAdUnitId()); }

bool AdmobAds::IsLoadedVideoReward() {
  const bool isReady = Rewarded().IsReady(AdUnits::RewardedAdUnitId());
  // RequestInterstitial does nothing while one is loading or waiting, so frequent checks cost no
  // extra loads.
  if (!isReady) RequestInterstitial();
  return isReady;
}

bool AdmobAds::ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                               std::string_view actionType) {
  const std::string level = std::to_string(UseProfile::CurrentLevel());
  if (!Reachability::Get().IsReachable()) {
    actionNotLoadedVideo();
    AnalyticsController::LogWatchVideo(actionType, true, false, level);
    return false;
  }
  // A second tap while the advert is on its way must not take over the first one's reward.
  if (video) {
    actionNotLoadedVideo();
    return false;
  }

  actionWatchVideo = actionType;
  AnalyticsController::LogRequestVideoReward(actionType);
  const bool isFallBack = !IsLoadedVideoReward();
  // Removed adverts rule out the interstitial, since ShowInterstitial would turn it down, but a
  // loaded rewarded video still plays.
  if (isFallBack && (UseProfile::IsRemoveAds() || !IsLoadedInterstitial())) {
    // The rewarded adverts' trace lines read as they always have, odd as some look, since searches of old logs look for
    // them.
    Log::Debug("No ads !!!");
    actionNotLoadedVideo();
    AnalyticsController::LogWatchVideo(actionType, false, true, level);
    return false;
  }

  // Stored before either advert starts, because the event handlers look here for the actions to
  // run and for isFallBack.
  video = {std::move(actionReward), std::move(actionNotLoadedVideo), std::move(actionClose), isFallBack};
  if (isFallBack) {
    // Skips the level and interval rule but still shows the notice. The continuation is empty, as
    // the stored request carries the caller's actions.
    ShowInterstitial(true, actionType, {});
    Log::Debug("ShowInterstitial !!!");
  } else {
    BeginFullScreen();
    Rewarded().Show(AdUnits::RewardedAdUnitId(), actionType);
  }
  countdownAds = 0;
  AnalyticsController::LogWatchVideo(actionType, true, true, level);
  if (!isFallBack) AnalyticsController::LogVideoRewardShow(actionType);
  return true;
}

// Empties the slot before the caller runs anything, so an action may start the next video. With no
// request stored it returns empty actions.
AdmobAds::VideoRequest AdmobAds::TakeVideoRequest() { return std::exchange(video, {}).value_or(VideoRequest()); }

void AdmobAds::FailVideoRequest() {
  isShowingAds = false;
  TakeVideoRequest().actionNotLoadedVideo();
}

void AdmobAds::OnRewardedAdFailedEvent(int errorCode) {
  Log::Debug("Rewarded ad failed to load with error code: {}", errorCode);
  // Only reloads after 15 seconds; a stored request is left alone, since an interstitial may be
  // serving it.
  Routines::After(Seconds(kRetrySeconds), {this, &AdmobAds::LoadRewardedAd});
  AnalyticsController::LogVideoRewardLoadFail(actionWatchVideo, std::to_string(errorCode));
}

void AdmobAds::OnRewardedAdFailedToDisplayEvent(int errorCode) {
  Log::Debug("Rewarded ad failed to display with error code: {}", errorCode);
  isVideoDone = false;
  LoadRewardedAd();
  FailVideoRequest();
}

void AdmobAds::OnRewardedAdDisplayedEvent() {
  Log::Debug("Rewarded ad displayed {}", isVideoDone);
  isVideoDone = false;
}

void AdmobAds::OnRewardedAdClickedEvent() {
  Log::Debug("Rewarded ad clicked");
  isVideoDone = true;
  AnalyticsController::LogClickToVideoReward(actionWatchVideo);
}

void AdmobAds::OnRewardedAdReceivedRewardEvent() {
  Log::Debug("Rewarded ad received reward");
  isVideoDone = true;
  // RunOnce keeps a repeated event from paying twice. The request stays stored until dismissal,
  // which runs the close action.
  if (video) video->actionRewardVideo.RunOnce();
  countdownAds = 0;
  AnalyticsController::LogVideoRewardShowDone(actionWatchVideo);
}

void AdmobAds::OnRewardedAdDismissedEvent() {
  Log::Debug("Rewarded ad dismissed");
  TakeVideoRequest().actionClose();
  LoadRewardedAd();
  RefeshCloseAds();
}

void AdmobAds::LoadRewardedInterstitialAd() {
  // Until the new load succeeds the pointer is empty, and a show call takes the not-loaded path.
  rewardedInterstitialAd.reset();
  Log::Debug("Loading the rewarded interstitial ad.");
  const auto keep = [this](const std::shared_ptr<FullScreenAd>& ad, const std::string& error) {
    // A failed load is not retried on a timer; the next show call starts another.
    if (!ad) return Log::Debug("rewarded interstitial ad failed to load an ad with error : {}", error);
    Log::Debug("Rewarded interstitial ad loaded with response : {}", ad->ResponseInfo());
    rewardedInterstitialAd = ad;
    ad->closed.Listen({this, &AdmobAds::OnAdContentclose});
    ad->failedToPresent.Listen({this, &AdmobAds::OnAdContentclose});
    ad->paid.Listen({this, [](const AdValue& value) { ReportFullScreenRevenue("", "reward_inter", value); }});
  };
  AdvertSdk::Get().LoadRewardedInterstitial(AdUnits::REWARD_INTER_ID(), {}, {this, keep});
}

void AdmobAds::ShowRewardedInterstitialAd(Action actionReward, const Action& actionNotLoadedVideo, Action actionClose,
                                          std::string_view actionType) {
  // Clears any earlier reward, so an advert closed without earning one pays nothing.
  actionRewardInter = {};
  actionCloseRewardInter = std::move(actionClose);
  if (!rewardedInterstitialAd) {
    actionNotLoadedVideo();
    return LoadRewardedInterstitialAd();
  }
  SetIsCooldownAdmobBanner(false);
  // The reward is only noted here; OnAdContentclose pays it after the advert has gone.
  const auto earn = [this, actionReward, placement = std::string(actionType)](const FullScreenAd::Reward& reward) {
    actionRewardInter = actionReward;
    AnalyticsController::LogWatchVideo(placement, true, true, "");
    Log::Debug("Rewarded interstitial ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount);
  };
  rewardedInterstitialAd->Show({this, earn});
}

void AdmobAds::OnAdContentclose() {
  Log::Debug("=======close");
  // The close action below runs first, and the reward follows 0.1 seconds later if one was earned.
  Routines::After(Seconds(kRewardInterDelay), {this, [this] { actionRewardInter.RunOnce(); }});
  actionCloseRewardInter.RunOnce();
  SetIsCooldownAdmobBanner(true);
  LoadRewardedInterstitialAd();
}

}  // namespace pelmora
