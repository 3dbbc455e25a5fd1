#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/system/run_records.h"
#include "engine/time/date_time.h"
#include "foundation/util/keys/ads_placement.h"
#include "platform/advert_sdk/advert_sdk.h"

namespace pelmora {

class NativeAdsManager;

// The game's one way to adverts: interstitials, rewarded videos, banners and the advert that greets a returning player.
class AdmobAds : public Component {
 public:
  // The root's.
  static AdmobAds& Get();

  explicit AdmobAds(NativeAdsManager& adsManager);

  // Starts both advert services. Until they are ready, nothing is loaded.
  void Init();
  struct Run {
    // The root's one, which the composition root names.
    Ref<AdmobAds> instance;
    // Both advert services are ready.
    bool isAdmobInitDone = false;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  // `actionIniterClose` runs exactly once: when the advert has gone, or at once when there is none. `isShowImmediatly`
  // skips the level and interval rule, and `isInGame` shows the ad-break notice first. False when adverts are removed.
  bool ShowInterstitial(bool isShowImmediatly, std::string_view actionWatchLog, Action actionIniterClose,
                        bool isInGame = true);
  // Heeds no rule at all.
  void ShowInterAutoClaim(std::string_view actionWatchLog, Action actionIniterClose);
  bool IsLoadedInterstitial() const;

  // Ends either with `actionNotLoadedVideo`, or with `actionClose` after at most one `actionReward`. An interstitial
  // fills in for a missing video, and pays when it closes. True when an advert was started.
  bool ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                       std::string_view actionType);
  // When it is not, asks for the interstitial that would fill in.
  bool IsLoadedVideoReward();

  void LoadRewardedInterstitialAd();
  void ShowRewardedInterstitialAd(Action actionReward, const Action& actionNotLoadedVideo, Action actionClose,
                                  std::string_view actionType);

  // At most one of the three banners is in sight: the adaptive, the collapsible, or the mediation service's.
  void ShowBanner();
  // Only hides them.
  void DestroyBanner();
  void ShowBannerCollap();
  void HideBannerCollap();
  void InitBannerAdmob();
  // Whether the adaptive banner counts down to its refresh. It does not while a full-screen advert shows.
  bool IsCooldownAdmobBanner() const { return isCooldownAdmobBanner; }
  void SetIsCooldownAdmobBanner(bool value);
  static float CoolDownShowAdmobCollap();

  void OnAppStateChanged(AppState state);
  // Until a second after a full-screen advert has closed.
  bool IsShowingAds() const { return isShowingAds; }

 private:
  // A rewarded request, from its start until its advert has gone.
  struct VideoRequest {
    Action actionRewardVideo;
    Action actionNotLoadedVideo;
    Action actionClose;
    bool isFallBack = false;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnMediationReady();
  void OnAdvertSdkReady();
  Routine ShowAppOpenAtLoading();
  void BeginFullScreen();
  void RefeshCloseAds();

  void InitInterstitial();
  void RequestInterstitial();
  void StartInterstitial(std::string_view placement, Action close, bool isInGame);
  void DisplayInterstitial(std::string_view placement);
  void AbandonAdBreak();
  void RunInterstitialClose();
  void OnInterstitialFailedEvent();
  void InterstitialFailedToDisplayEvent();
  void MaxSdkCallbacks_OnInterstitialDisplayedEvent();
  void MaxSdkCallbacks_OnInterstitialClickedEvent();
  void OnInterstitialHiddenEvent();

  void InitializeRewardedAds();
  void LoadRewardedAd();
  bool IsFallBackRunning() const { return video && video->isFallBack; }
  VideoRequest TakeVideoRequest();
  void FailVideoRequest();
  void OnRewardedAdFailedEvent(int errorCode);
  void OnRewardedAdFailedToDisplayEvent(int errorCode);
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdClickedEvent();
  void OnRewardedAdReceivedRewardEvent();
  void OnRewardedAdDismissedEvent();
  void OnAdContentclose();

  void InitializeBannerMax();
  void LoadBannerAdmob();
  void OnBannerAdmobAnswered(bool isLoaded);
  void RefreshAdmobBanner();
  void LoadBannerCollap();
  void SetReloadBannerCollap(bool isWaiting);
  void StepBanners();

  Ref<NativeAdsManager> adsManager;
  // Game seconds since the last full-screen advert began or ended.
  float countdownAds = 0;
  bool isShowingAds = false;
  // When the last full-screen advert began.
  DateTime oldTime;

  // An interstitial is being loaded, or has loaded and waits.
  bool isLoading = false;
  // The continuations of those who wait for the ad break, and for the interstitial on screen.
  std::vector<Action> actionsAfterAdBreak;
  std::vector<Action> actionInterstitialClose;

  std::optional<VideoRequest> video;
  std::string actionWatchVideo;
  bool isVideoDone = false;

  std::shared_ptr<FullScreenAd> rewardedInterstitialAd;
  // Set once the reward has been earned.
  Action actionRewardInter;
  Action actionCloseRewardInter;

  RoutineHandle reloadBannerCoru;
  std::shared_ptr<BannerView> bannerView;
  AdRequest bannerHomeLoadRequest;
  bool isShowAdmobBanner = false;
  bool isCooldownAdmobBanner = false;
  bool isTryLoadAdmobBanner = false;
  bool isAwaitingRefresh = false;
  double cooldownAdmobBannerTimer = 0;

  std::shared_ptr<BannerView> bannerViewCollap;
  bool isReloadBannerCollap = false;
  float timeReloadBannerCollap = 0;
  float timerReloadBannerCollap = 0;
  // Game seconds since the player collapsed it; at first, long ago.
  float timerShowAdmobCollap = 100;
};

}  // namespace pelmora
