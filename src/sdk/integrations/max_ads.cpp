/*
 * Runs banners, interstitials and rewarded videos through the mediation network. InitializeImpl
 * asks for a start, and OnInitialized hears the result, attaches the listeners of each format,
 * creates the banner and begins the first loads. From then on the network's notices drive the
 * work: a failed load is retried after a growing delay, and a full-screen advert that closes or
 * cannot be displayed is followed by a new load. A show call only stores its callbacks and
 * placement in members, which the notices use later, so each full-screen format has room for one
 * show at a time.
 */
#include "sdk/integrations/max_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/color.h"
#include "engine/graphics/screen.h"
#include "platform/mediation/mediation.h"
#include "sdk/base_lib/log_utils.h"
#include "sdk/base_lib/require_property.h"
#include "sdk/base_lib/routine_runner.h"
#include "sdk/integrations/integration_configs.h"

namespace pelmora::sdk {
namespace {

// Caps the retry delay at 2 to the power 6, which is 64.
constexpr int kLongestRetryPower = 6;
constexpr const char* kPlatform = "MaxAds";
constexpr const char* kCurrency = "USD";
constexpr int kPhoneBannerWidth = 320;
constexpr int kTabletBannerWidth = 520;
// A screen at least this wide for its height is a tablet's.
constexpr float kTabletShape = 0.7f;

int BannerWidth() {
  const Vec2 window = Screen::WindowSize();
  // Width over height: a 1536 by 2048 window gives 0.75 and the tablet width 520, while 1080 by
  // 1920 gives about 0.56 and the phone width 320.
  return window.x / window.y >= kTabletShape ? kTabletBannerWidth : kPhoneBannerWidth;
}

// Without a configuration, callers get a lasting one with empty units, so the reference stays
// valid.
const MaxConfig& Units() {
  static const MaxConfig none;
  const MaxConfig* config = MaxConfig::Instance();
  return config ? *config : none;
}

}  // namespace

// The delays run 1, 2, 4, 8, 16, 32, 64 and then stay at 64.
double MaxAds::RetryDelay(int failuresBefore) { return std::pow(2.0, std::min(kLongestRetryPower, failuresBefore)); }

// Counts the failure and calls the guard method after the delay. The count is raised after it is
// used, so a first failure waits 1 and leaves the count at 1. Before the routine runner exists the
// handle is empty and no retry follows.
RoutineHandle MaxAds::RetryLater(int& failures, void (MaxAds::*guard)()) {
  const double delay = RetryDelay(failures++);
  return RoutineUtils::StartDelayAction(
      [self = Ref<MaxAds>(this), guard] {
        // Tested when the wait ends, so a retry that outlives this object does nothing.
        if (self) (self.Get()->*guard)();
      },
      delay);
}

bool MaxAds::IsLoadedInterstitial() const {
  return Mediation::Get().Interstitial().IsReady(Units().InterstitialAdUnitId());
}

bool MaxAds::IsLoadedRewardedVideo() const { return Mediation::Get().Rewarded().IsReady(Units().RewardedAdUnitId()); }

void MaxAds::InitializeImpl(Action onSuccess) {
  if (onInitializing) return LogUtils::Log("MaxSDK already on initializing");
  onInitializing = true;
  hasRetriedStart = false;
  onInitialized = std::move(onSuccess);
  LogUtils::Log("Start initialize MaxAds");
  // The result comes in a later notice, whose own call stack would not show who asked for the
  // start.
  initializeStackTrace = CallStack::Capture();
  Mediation& mediation = Mediation::Get();
  // The listeners stay attached after a failed start, so a second InitializeImpl must not add them
  // again, or each result would be handled twice.
  if (!std::exchange(isListeningToStart, true)) {
    mediation.initialized.Listen({this, [this] { OnInitialized(true); }});
    mediation.initializeFailed.Listen({this, [this] { OnInitialized(false); }});
  }
  // The key and the consent go in before the start. The second try in OnInitialized calls
  // Initialize alone and relies on them.
  mediation.SetSdkKey(Units().SDKKey());
  mediation.SetHasUserConsent(GdprValueAttribute::Value());
  mediation.Initialize();
}

// A failed start is tried once more; only a start that succeeds listens to the adverts, and only once.
void MaxAds::OnInitialized(bool isSuccess) {
  // Drops a result that comes after a successful start or when no start is pending.
  if (isInitialized || !onInitializing) return;
  LogUtils::Log(
      fmt::format("MaxSdk initialized {}\n{}", isSuccess ? "True" : "False", initializeStackTrace.ToString()));
  if (!isSuccess) {
    // The first failure finds false here and goes on to start again, with onInitializing still
    // true so that the second result is let in. The second failure finds true and gives up;
    // clearing onInitializing lets a later InitializeImpl begin anew, with one retry of its own.
    if (std::exchange(hasRetriedStart, true)) {
      onInitializing = false;
      return;
    }
    Mediation::Get().Initialize();
    return;
  }
  if (Units().enableInitDebugMode) LogUtils::Log("MaxAds debugger is not available on this platform");
  // The listeners are attached before the banner is created and the loads begin, so that no early
  // notice is missed.
  ListenToBanner();
  ListenToInterstitial();
  ListenToRewarded();
  CreateBanner();
  onInitializing = false;
  isInitialized = true;
  LoadInterstitial();
  LoadRewardedVideo();
  // Comes last, so the caller's callback finds the flags set and the first loads already asked
  // for.
  onInitialized.RunOnce();
}

void MaxAds::ListenToBanner() {
  Mediation::BannerFormat& banner = Mediation::Get().Banner();
  banner.loaded.Listen({this, [this](const Mediation::Notice&) {
                          LogUtils::Log("Banner loaded");
                          bannerRetryCount = 0;
                        }});
  banner.loadFailed.Listen({this, [this](const Mediation::Notice&) {
                              LogUtils::Log("Banner failed to load| Retrying");
                              // The handle is kept so that HideBannerImpl can stop the retry.
                              bannerRetryRoutine = RetryLater(bannerRetryCount, &MaxAds::ShowBanner);
                            }});
  banner.clicked.Listen({this, [](const Mediation::Notice&) {
                           LogUtils::Log("Banner clicked");
                           LogAdView(AdType::Banner, kPlatform, "Banner");
                         }});
  banner.revenuePaid.Listen({this, [](const Mediation::Impression& impression) {
                               LogUtils::Log("Banner revenue paid");
                               LogAdRevenue(AdType::Banner, kPlatform, impression.revenue, kCurrency, false);
                             }});
}

void MaxAds::ListenToInterstitial() {
  Mediation::FullScreenFormat& format = Mediation::Get().Interstitial();
  format.loaded.Listen({this, [this](const Mediation::Notice& notice) {
                          LogUtils::Log(
                              fmt::format("{} Interstitial loaded| Value: {}", IntegrationName(), notice.revenue));
                          interstitialRetryCount = 0;
                          interstitialPredictedRevenue = notice.revenue;
                          // Listeners to this signal can already read the new predicted revenue,
                          // but still see onLoadingInterstitial as true.
                          OnInterstitialLoaded.Post();
                          onLoadingInterstitial = false;
                        }});
  format.loadFailed.Listen({this, [this](const Mediation::Notice&) {
                              LogUtils::Log(IntegrationName() + " Interstitial failed to load| Retrying");
                              onLoadingInterstitial = false;
                              RetryLater(interstitialRetryCount, &MaxAds::LoadInterstitial);
                            }});
  format.displayFailed.Listen({this, [this](const Mediation::Notice& notice) {
                                 LogUtils::LogError(
                                     fmt::format("Interstitial failed to display with error: {}", notice.errorCode));
                                 // Both callbacks are taken out of the members before either runs,
                                 // so one that shows another interstitial can store new ones
                                 // without losing them. Only one is run: the failure callback if
                                 // there is one, else the close callback.
                                 Action onFail = std::exchange(onInterstitialDisplayFailed, {});
                                 Action onClose = std::exchange(onInterstitialClose, {});
                                 if (onFail) {
                                   onFail();
                                 } else {
                                   onClose();
                                 }
                                 LoadInterstitial();
                               }});
  format.displayed.Listen({this, [this](const Mediation::Notice&) {
                             // Once the advert is on screen its failure callback is dropped, so it
                             // cannot answer for a later show.
                             onInterstitialDisplayFailed = {};
                             LogAdView(AdType::Interstitial, kPlatform, interstitialPlacement);
                           }});
  format.hidden.Listen({this, [this](const Mediation::Notice&) {
                          onInterstitialDisplayFailed = {};
                          // The close callback runs before the next load is asked for.
                          onInterstitialClose.RunOnce();
                          LoadInterstitial();
                        }});
}

void MaxAds::ListenToRewarded() {
  Mediation::FullScreenFormat& format = Mediation::Get().Rewarded();
  format.loaded.Listen({this, [this](const Mediation::Notice& notice) {
                          LogUtils::Log(
                              fmt::format("{} Rewarded video loaded| Value: {}", IntegrationName(), notice.revenue));
                          rewardRetryCount = 0;
                          rewardPredictedRevenue = notice.revenue;
                          OnRewardLoaded.Post();
                          onLoadingRewardedVideo = false;
                        }});
  format.loadFailed.Listen({this, [this](const Mediation::Notice&) {
                              onLoadingRewardedVideo = false;
                              RetryLater(rewardRetryCount, &MaxAds::LoadRewardedVideo);
                            }});
  format.displayFailed.Listen({this, [this](const Mediation::Notice& notice) {
                                 LogUtils::LogError(
                                     fmt::format("Rewarded video failed to display with error: {}", notice.errorCode));
                                 onFailRW.RunOnce();
                                 LoadRewardedVideo();
                               }});
  format.rewardReceived.Listen({this, [this](const Mediation::Notice&) {
                                  LogUtils::Log("Rewarded video received reward| Placement: " + rewardedPlacement);
                                  // The view is counted when the reward is earned, not on display
                                  // as for interstitials, so a video closed without a reward
                                  // counts none.
                                  LogAdView(AdType::Rewarded, kPlatform, rewardedPlacement);
                                  onRewardRW.RunOnce();
                                }});
  format.revenuePaid.Listen({this, [](const Mediation::Impression& impression) {
                               LogUtils::Log(fmt::format("Rewarded video revenue paid| Value: {}", impression.revenue));
                               LogAdRevenue(AdType::Rewarded, kPlatform, impression.revenue, kCurrency, false);
                             }});
  format.hidden.Listen({this, [this](const Mediation::Notice&) {
                          // Runs whether or not a reward came; the reward has its own callback,
                          // run from its own notice.
                          onCloseRW.RunOnce();
                          LoadRewardedVideo();
                        }});
}

// At the bottom centre, on a clear ground.
void MaxAds::CreateBanner() {
  Mediation::BannerFormat& banner = Mediation::Get().Banner();
  const std::string& unit = Units().BannerAdUnitId();
  banner.Create(unit);
  banner.SetBackgroundColor(unit, kClear);
  // The width is passed as text, "320" or "520".
  banner.SetExtraParameter(unit, "adaptive_banner_width", std::to_string(BannerWidth()));
}

void MaxAds::ShowBannerImpl() { Mediation::Get().Banner().Show(Units().BannerAdUnitId()); }

void MaxAds::HideBannerImpl() {
  // A retry still waiting would call ShowBanner and bring the hidden banner back.
  bannerRetryRoutine.Stop();
  Mediation::Get().Banner().Hide(Units().BannerAdUnitId());
}

void MaxAds::LoadInterstitialImpl() {
  // Set before the load is asked for, so a notice told during the call can clear it for good.
  onLoadingInterstitial = true;
  Mediation::Get().Interstitial().Load(Units().InterstitialAdUnitId());
}

void MaxAds::ShowInterstitialImpl(Action onClose, std::string placement) {
  // Stored before Show, as the notices that use them may come at any time after it. They replace
  // what an earlier show left.
  onInterstitialClose = std::move(onClose);
  interstitialPlacement = placement;
  Mediation::Get().Interstitial().Show(Units().InterstitialAdUnitId(), placement);
}

void MaxAds::LoadRewardedVideoImpl() {
  onLoadingRewardedVideo = true;
  Mediation::Get().Rewarded().Load(Units().RewardedAdUnitId());
}

void MaxAds::ShowRewardedVideoImpl(Action actionReward, Action actionOnFail, Action actionClose,
                                   std::string placement) {
  // All three are replaced together, so no callback of an earlier video can answer for this one.
  onRewardRW = std::move(actionReward);
  onFailRW = std::move(actionOnFail);
  onCloseRW = std::move(actionClose);
  rewardedPlacement = placement;
  Mediation::Get().Rewarded().Show(Units().RewardedAdUnitId(), placement);
}

// Neither open-advert method runs the callback it is given.
void MaxAds::LoadOpenAdsImpl(Action) { LogUtils::Log(IntegrationName() + " Open Ads is not supported"); }
void MaxAds::ShowOpenAdsImpl(std::string, Action) { LogUtils::Log(IntegrationName() + " Open Ads is not supported"); }

}  // namespace pelmora::sdk
