#pragma once

#include <cstdint>
#include <string>

#include "engine/core/callback.h"
#include "engine/data/enum_names.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora::classic {

// The front end's advert wrapper. It loads no advert of its own, so both availability tests answer no and the banner
// stays empty; every show request is still answered, once.
class AdmobManager : public Component {
 public:
  PELMORA_NESTED_ENUM(ADS_CALLBACK_STATE, SUCCESS, FAIL);
  using AdsCallback = Callback<ADS_CALLBACK_STATE>;

  // This run's, once one is made.
  static Ref<AdmobManager> Instance() { return ThisRun().instance; }

  static constexpr int TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL = 45;
  static constexpr int TIME_SHOWREWARD_NOT_SHOWINTERTITIAL = 30;

  bool isInterstititalAds_Avaiable();
  void ShowInterstitialAd_CallBack(AdsCallback callback);
  // Interstitials are shown through the call that reports how they ended; nothing calls this one.
  void ShowInterstitialAd() {}
  void Init_InterstitialAd() { DestroyInterstitialAd(); }
  void RequestAndLoadInterstitialAd() { DestroyInterstitialAd(); }
  void DestroyInterstitialAd() { interstitialAd = false; }

  bool isRewardAds_Avaiable();
  void ShowRewardAd_CallBack(AdsCallback callback, const std::string& where, int level);
  void ShowRewardedAd();
  void RequestAndLoadRewardedAd();
  void InitLoadRewardedAd() { isRewardAd_Loaded = false; }

  void Request_Banner();
  void Init_Banner() { Request_Banner(); }
  void ShowBannerAd() { isBannerShown = bannerView; }
  // The popups ask for the banner to go below level 2, but the banner stays: this network's hiding does nothing.
  void HideBannerAd() {}
  void DestroyBanner() { bannerView = isBannerShown = false; }

  // The answers to an advert's events, for advert objects that are wired to them.
  void HandleOnAdClosed_InterstitialAd();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleRewardedAdRewarded(const std::string& type, double amount);

  // Holds an advert object, as a wired advert would be held.
  void HoldRewardedAd() { rewardedAd = true; }
  bool HasBannerView() const { return bannerView; }
  int BannersMade() const { return bannersMade; }
  int64_t TimeLastShowReward() const { return timeLastShowReward; }

 private:
  struct Run {
    Ref<AdmobManager> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override { ThisRun().instance = this; }
  void OnDestroy() override { DestroyBanner(); }
  // In a later frame, as an advert service would.
  void AnswerLater(AdsCallback& slot, ADS_CALLBACK_STATE state);

  bool bannerView = false;
  bool isBannerShown = false;
  int bannersMade = 0;
  bool interstitialAd = false;
  bool rewardedAd = false;
  bool isRewardAd_Loaded = false;
  bool hasEarnedReward = false;
  int64_t timeLastShowIntertitial = 0;
  int64_t timeLastShowReward = 0;
  AdsCallback InterstitialAd_CallBack;
  AdsCallback RewardAd_CallBack;
};

// What to do with an advert's answer.
using AdsState = AdmobManager::ADS_CALLBACK_STATE;

// The wrapper, which the loading scene makes and which lives for the run.
AdmobManager& Ads();

}  // namespace pelmora::classic
