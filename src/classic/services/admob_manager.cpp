/*
 * Answers advert requests from a few flags and two timestamps, without calling an advert service
 * itself. A show request stores its callback in a slot, one for interstitials and one for rewards.
 * That slot is answered either through AnswerLater in a later frame or by a Handle method when an
 * advert event arrives. Two of the Handle methods also write the timestamps that the interstitial
 * test compares with the current time.
 */
#include "classic/services/admob_manager.h"

#include <stdexcept>

#include "classic/front_end_configs.h"
#include "classic/services/menu_analytics.h"
#include "engine/core/log.h"

namespace pelmora::classic {

bool AdmobManager::isInterstititalAds_Avaiable() {
  if (FrontEndConfigs::GetRemoveAd()) return false;
  const int64_t now = FrontEndConfigs::GetTimeStamp();
  // The limit itself still blocks: after a reward stamped 1000, a call at 1030 stops here, while
  // one at 1031 goes on to the gap of 45 below.
  if (now - timeLastShowReward <= TIME_SHOWREWARD_NOT_SHOWINTERTITIAL) {
    Log::Debug("NOT Show    InterstitialAd");
    return false;
  }
  Log::Debug("isInterstititalAds_AvaiableisInterstititalAds_AvaiableisInterstititalAds_Avaiable");
  Log::Debug("{}", now);
  Log::Debug("{}", timeLastShowIntertitial);
  Log::Debug("{}", now - timeLastShowIntertitial);
  if (now - timeLastShowIntertitial <= TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL) {
    Log::Debug("NOT Show AAAAAAAAAAAAAAAAAA  InterstitialAd");
    return false;
  }
  DestroyInterstitialAd();
  return false;
}

// Nothing is ever shown, so the request fails; a caller must never wait for an answer that does not come.
void AdmobManager::ShowInterstitialAd_CallBack(AdsCallback callback) {
  InterstitialAd_CallBack = std::move(callback);
  if (!interstitialAd) AnswerLater(InterstitialAd_CallBack, ADS_CALLBACK_STATE::FAIL);
}

bool AdmobManager::isRewardAds_Avaiable() {
  if (rewardedAd && isRewardAd_Loaded) return true;
  RequestAndLoadRewardedAd();
  return false;
}

void AdmobManager::ShowRewardAd_CallBack(AdsCallback callback, const std::string& /*where*/, int /*level*/) {
  RewardAd_CallBack = std::move(callback);
  ShowRewardedAd();
}

void AdmobManager::ShowRewardedAd() {
  Log::Debug("ShowRewardedAdShowRewardedAdShowRewardedAd");
  if (!rewardedAd || !isRewardAd_Loaded) {
    RequestAndLoadRewardedAd();
    AnswerLater(RewardAd_CallBack, ADS_CALLBACK_STATE::FAIL);
    return;
  }
  // Nothing is answered on this path: the reply is left to the rewarded, closed or failed-to-show
  // handler. Clearing the flag keeps an earlier reward from counting for this showing.
  hasEarnedReward = false;
}

void AdmobManager::RequestAndLoadRewardedAd() {
  Log::Debug("RequestAndLoadRewardedAdRequestAndLoadRewardedAd");
  isRewardAd_Loaded = false;
}

void AdmobManager::Request_Banner() {
  if (FrontEndConfigs::GetRemoveAd()) return;
  DestroyBanner();
  bannerView = true;
  ++bannersMade;
}

void AdmobManager::HandleOnAdClosed_InterstitialAd() {
  // Stamped before the callback runs, so a callback that asks for another interstitial already
  // meets the gap of 45.
  timeLastShowIntertitial = FrontEndConfigs::GetTimeStamp();
  Log::Debug("HandleOnAdClosed_InterstitialAd event received");
  InterstitialAd_CallBack.RunOnce(ADS_CALLBACK_STATE::SUCCESS);
  DestroyInterstitialAd();
}

void AdmobManager::HandleRewardedAdLoaded() {
  Log::Debug("HandleRewardedAdLoaded event received");
  isRewardAd_Loaded = true;
}

void AdmobManager::HandleRewardedAdFailedToLoad(const std::string& message) {
  Log::Debug("HandleRewardedAdFailedToLoad event received with message: {}", message);
  RewardAd_CallBack.RunOnce(ADS_CALLBACK_STATE::FAIL);
}

void AdmobManager::HandleRewardedAdFailedToShow(const std::string& message) {
  Log::Debug("HandleRewardedAdFailedToShow event received with message: {}", message);
  RewardAd_CallBack.RunOnce(ADS_CALLBACK_STATE::FAIL);
}

// An advert closed before its reward was earned answers no.
void AdmobManager::HandleRewardedAdClosed() {
  Log::Debug("HandleRewardedAdClosed event received");
  // An earned reward has already answered SUCCESS, so the flag stops the close from answering FAIL
  // as well. The exchange resets it for the next advert.
  if (!std::exchange(hasEarnedReward, false)) RewardAd_CallBack.RunOnce(ADS_CALLBACK_STATE::FAIL);
  RequestAndLoadRewardedAd();
}

void AdmobManager::HandleRewardedAdRewarded(const std::string& type, double amount) {
  Log::Debug("HandleRewardedAdRewarded event received for {} {}", amount, type);
  hasEarnedReward = true;
  timeLastShowReward = FrontEndConfigs::GetTimeStamp();
  RewardAd_CallBack.RunOnce(ADS_CALLBACK_STATE::SUCCESS);
  if (const Ref<MenuAnalytics> analytics = MenuAnalytics::Instance()) analytics->LogRewarded();
}

void AdmobManager::AnswerLater(AdsCallback& slot, ADS_CALLBACK_STATE state) {
  // Taken out now, so that a later request is not answered in its place.
  AdsCallback request = std::exchange(slot, {});
  // The routine holds its own copy of the request, which runs only after the show call has
  // returned to its caller.
  Routines::After(NextFrame(), {this, [request, state] { request(state); }});
}

// Throws where Instance() gives null, so call it only once the wrapper's OnCreate has run.
AdmobManager& Ads() {
  if (!AdmobManager::Instance()) throw std::logic_error("the front end's advert wrapper is not there");
  return *AdmobManager::Instance();
}

}  // namespace pelmora::classic
