#include "store/ads/admob_ads.h"

#include "app/outside_services.h"
#include "engine/system/settings.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "platform/attribution/local/local_attribution.h"
#include "platform/mediation/local/local_mediation.h"
#include "platform/test_sheet.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/confirm_box.h"
#include "store/ads/app_flyer_vexlo.h"
#include "store/ads/app_open_ad_manager.h"
#include "store/ads/native_ads_manager.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/reward_test.h"

namespace pelmora {
namespace {

// Notes each action that runs as a letter: Reward, Not loaded, Close, and I for an interstitial's continuation.
class AdmobAdsTest : public RewardTest {
 protected:
  // Left empty so that the game does not start here. A test first sets its scripts, settings or
  // consent and then calls Start, which runs the real RewardTest::SetUp.
  void SetUp() override {}
  // The preparation must play before RewardTest::SetUp, or the first loads would already have been
  // answered without it.
  void Start(const std::string& preparation = "") {
    Play(preparation);
    RewardTest::SetUp();
  }

  // Owner::Forever keeps the action valid whatever happens to the scene, so a late or repeated
  // callback still shows up in the string.
  Action Note(char letter) {
    return {Owner::Forever(), [this, letter] { ran += letter; }};
  }
  bool AskForVideo() { return AdmobAds::Get().ShowVideoReward(Note('R'), Note('N'), Note('C'), "test"); }
  bool AskForInterstitial(bool isForced = true) {
    return AdmobAds::Get().ShowInterstitial(isForced, "test", Note('I'));
  }
  static auto& Rule() { return CurrentSegment().adsData.config->interstitials; }

  std::string ran;
};

struct Case {
  const char* name;
  const char* preparation;
  bool isStarted;
  const char* ran;
};
std::string NameOf(const testing::TestParamInfo<Case>& info) { return info.param.name; }

class VideoOutcomeTest : public AdmobAdsTest, public testing::WithParamInterface<Case> {};

// Tests the outcome first and then what it leaves behind. After the video has ended, an ordinary
// interstitial must run "I" alone; an extra R, N or C would mean that a callback of the video was
// still held.
TEST_P(VideoOutcomeTest, EndsOnceAndLeavesNothingForTheNextAdvert) {
  Start(GetParam().preparation);
  EXPECT_EQ(AskForVideo(), GetParam().isStarted);
  Pass(5);
  EXPECT_EQ(ran, GetParam().ran);
  EXPECT_FALSE(AdmobAds::Get().IsShowingAds());
  EXPECT_EQ(FrameTime::Scale(), 1);

  ran.clear();
  // Two cases start with adverts removed, and without this the interstitial below would not be
  // shown. The wait of 4 seconds gives failed loads time to be tried again.
  UseProfile::SetIsRemoveAds(false);
  Play("service network on\n service mediation ok\n wait 4");
  AskForInterstitial();
  Play("until visible TestAdvert\n wait 4");
  EXPECT_EQ(ran, "I");
}

// When no rewarded video is loaded, an interstitial takes its place and pays even if closed early:
// "RC" for FallBackClosedEarly against "C" for ClosedEarly. Removing adverts keeps the rewarded
// video but not this replacement, so the last case starts nothing and ends with "N".
INSTANTIATE_TEST_SUITE_P(
    Adverts, VideoOutcomeTest,
    testing::Values(
        Case{"Watched", "", true, "RC"}, Case{"ClosedEarly", "service mediation.rewarded_show cancel", true, "C"},
        Case{"NotDisplayed", "service mediation.rewarded_show error", true, "N"},
        Case{"NothingLoaded", "service mediation error", false, "N"},
        Case{"Offline", "service network off", false, "N"},
        Case{"FallBack", "service mediation.rewarded_load error", true, "RC"},
        Case{"FallBackClosedEarly",
             "service mediation.rewarded_load error\n service mediation.interstitial_show cancel", true, "RC"},
        Case{"FallBackNotDisplayed",
             "service mediation.rewarded_load error\n service mediation.interstitial_show error", true, "N"},
        Case{"AdvertsRemoved", "pref REMOVE_ADS int 1", true, "RC"},
        Case{"AdvertsRemovedAndNoVideo", "pref REMOVE_ADS int 1\n service mediation.rewarded_load error", false, "N"}),
    NameOf);

class InterstitialOutcomeTest : public AdmobAdsTest, public testing::WithParamInterface<Case> {};

// The continuation is checked twice: straight after the call, where it may have run only if no
// advert is coming, and ten seconds later, where it must have run once whatever happened.
TEST_P(InterstitialOutcomeTest, ContinuesExactlyOnce) {
  Start(GetParam().preparation);
  EXPECT_EQ(AskForInterstitial(), GetParam().isStarted);
  EXPECT_EQ(ran, GetParam().ran) << "at once";
  Pass(10);
  EXPECT_EQ(ran, "I");
  EXPECT_EQ(FrameTime::Scale(), 1);
}

// The returned value does not tell whether an advert appears. NotLoaded and Offline return true
// although they continue at once; only AdvertsRemoved returns false.
INSTANTIATE_TEST_SUITE_P(Adverts, InterstitialOutcomeTest,
                         testing::Values(Case{"Shown", "", true, ""},
                                         Case{"ClosedEarly", "service mediation.interstitial_show cancel", true, ""},
                                         Case{"NotDisplayed", "service mediation.interstitial_show error", true, ""},
                                         Case{"NextLoadFails", "service mediation.interstitial_load ok error", true,
                                              ""},
                                         Case{"NotLoaded", "service mediation error", true, "I"},
                                         Case{"Offline", "service network off", true, "I"},
                                         Case{"AdvertsRemoved", "pref REMOVE_ADS int 1", false, "I"}),
                         NameOf);

// The level must be above the minimum: with a minimum of 2, level 2 continues at once and level 3
// gets an advert. The next request comes 2.9 seconds after that advert closes, short of the 3
// required, so it continues without one. That makes three continuations but one counted advert.
TEST_F(AdmobAdsTest, AnInterstitialNeedsAHigherLevelAndAnIntervalOfGameTime) {
  Start();
  Rule().minimumLevel = 2;
  Rule().minimumInterval = 3;
  UseProfile::SetCurrentLevel(2);
  AskForInterstitial(false);
  EXPECT_EQ(ran, "I");

  UseProfile::SetCurrentLevel(3);
  AskForInterstitial(false);
  // The ad break box comes first and the advert follows it, between 0.4 and 0.7 seconds after the
  // request. Game time stands still while the advert is up.
  Play("wait 0.4\n expect visible AdBreakBox\n expect hidden TestAdvert\n wait 0.3\n expect visible TestAdvert");
  EXPECT_EQ(FrameTime::Scale(), 0);
  Play("until hidden TestAdvert\n wait 2.9");
  AskForInterstitial(false);
  EXPECT_EQ(ran, "III");
  EXPECT_EQ(UseProfile::NumberOfAdsInDay(), 1);
  EXPECT_EQ(UseProfile::ThisRun().NumberOfAdsInPlay, 1);
}

// Closing the last popup can itself bring an advert, which the first half shows. In the second
// half a popup closes while a requested advert is still in its break; the request must keep its
// "I", and the total is two adverts, not three.
TEST_F(AdmobAdsTest, APopupClosingDuringTheAdBreakDoesNotLoseTheFirstContinuation) {
  Start();
  Rule().minimumLevel = Rule().minimumInterval = 0;
  Rule().isShowInterOnCloseAllPopup = true;
  ConfirmBox::Setup().AddMessageYes("", "", {});
  ConfirmBox::Setup().Close();
  Play("expect visible AdBreakBox\n wait 5");

  ConfirmBox::Setup().AddMessageYes("", "", {});
  AskForInterstitial();
  ConfirmBox::Setup().Close();
  Pass(5);
  EXPECT_EQ(ran, "I");
  EXPECT_EQ(UseProfile::ThisRun().NumberOfAdsInPlay, 2);
}

// The failed rewarded load sends the video request through the interstitial and its ad break.
// Loading a scene cuts the break short, so the video request ends with "N" and the interstitial
// request with "I", and neither is left waiting.
TEST_F(AdmobAdsTest, ASceneChangeDuringTheAdBreakReleasesWhoeverWaits) {
  Start("service mediation.rewarded_load error");
  AskForVideo();
  AskForInterstitial();
  Scenes::Load("EmptyStage");
  Pass(5);
  EXPECT_EQ(ran, "NI");
}

// The order "CI" shows that the tap reached the sheet before the interstitial's continuation ran,
// so the ad break does not block it.
TEST_F(AdmobAdsTest, ASheetThatOpensDuringTheAdBreakCanBeAnswered) {
  Start();
  AskForInterstitial();
  TestSheet::Show({.name = "PurchaseSheet", .choices = {{"cancelBtn", "Cancel", Note('C')}}});
  Play("tap PurchaseSheet/cancelBtn\n wait 5");
  EXPECT_EQ(ran, "CI");
}

// The one-second delay leaves time for a second request before the advert is visible; that one is
// refused with "N". Reward and hidden notices are then posted by hand, during the advert and after
// it, and the first request still gets one R and one C.
TEST_F(AdmobAdsTest, ASecondRequestOrARepeatedNoticePaysNoSecondReward) {
  Start("service mediation.rewarded_show delay 1");
  EXPECT_TRUE(AskForVideo());
  EXPECT_FALSE(AskForVideo());
  Play("until visible TestAdvert");
  Mediation::Get().Rewarded().rewardReceived.Post({});
  Pass(5);
  Mediation::Get().Rewarded().rewardReceived.Post({});
  Mediation::Get().Rewarded().hidden.Post({});
  EXPECT_EQ(ran, "NRC");
}

// The interstitial is back within 3.1 seconds, while the rewarded video waits longer and is back
// by 15.1.
TEST_F(AdmobAdsTest, FailedLoadsAreRetried) {
  Start("service mediation error");
  Play("service mediation ok\n wait 3.1");
  EXPECT_TRUE(AdmobAds::Get().IsLoadedInterstitial());
  EXPECT_FALSE(AdmobAds::Get().IsLoadedVideoReward());
  Pass(12);
  EXPECT_TRUE(AdmobAds::Get().IsLoadedVideoReward());
}

// The first request finds nothing loaded and ends with "N". Three seconds later the second one
// shows the advert, and here the close comes before the reward, the reverse of the "RC" of a
// rewarded video.
TEST_F(AdmobAdsTest, TheRewardedInterstitialLoadsOnFirstUseAndPaysAfterClosing) {
  Start();
  for (int i = 0; i < 2; ++i) {
    AdmobAds::Get().ShowRewardedInterstitialAd(Note('R'), Note('N'), Note('C'), "test");
    Pass(3);
  }
  EXPECT_EQ(ran, "NCR");
}

// The mediation banner fills in while the adaptive one has failed to load, and gives way once it
// loads. A collapsible banner hides the adaptive one until it is collapsed. Another is refused
// after 14 seconds and shown after about 15.
TEST_F(AdmobAdsTest, OneBannerShowsAtATimeUntilAdvertsAreRemoved) {
  Start("service adverts.banner_load error ok");
  Play("expect visible MediationBanner\n until visible AdaptiveBanner\n expect hidden MediationBanner");
  AdmobAds::Get().ShowBannerCollap();
  Play("expect hidden AdaptiveBanner\n tap collapseBtn\n expect visible AdaptiveBanner\n wait 14");
  AdmobAds::Get().ShowBannerCollap();
  Play("expect hidden CollapsibleBanner\n wait 1.1");
  AdmobAds::Get().ShowBannerCollap();
  Play("expect visible CollapsibleBanner");

  GiftDatabase::Claim(GiftType::RemoveAds, 1);
  // The long wait makes sure that no later refresh brings a banner back once adverts are removed.
  Play("wait 31\n expect hidden CollapsibleBanner\n expect hidden AdaptiveBanner\n expect hidden MediationBanner");
}

// A return about 30 seconds after the last advert appeared shows nothing, and one less than a
// second later shows the next. Then the clock jumps four hours (14400 seconds), and the return
// shows nothing until 31 more seconds have passed.
TEST_F(AdmobAdsTest, ReturningShowsAFreshAdvertUnlessOneWasSeenJustNow) {
  Start();
  const std::string comeBack = "focus off\n focus on\n wait 0.2\n";
  Play(comeBack + "expect visible TestAdvert\n wait 30.3");
  Play(comeBack + "expect hidden TestAdvert\n wait 0.5");
  Play(comeBack + "expect visible TestAdvert\n wait 2\n clock +14400");
  Play(comeBack + "expect hidden TestAdvert\n wait 31");
  Play(comeBack + "expect visible TestAdvert");
}

TEST_F(AdmobAdsTest, KeysAndUnitsStayOutOfTheLog) {
  for (const char* name : {"keys.mediationSdkKey", "keys.attributionDeveloperKey", "adUnits.rewarded",
                           "adUnits.interstitial", "adUnits.adaptiveBanner", "adUnits.appOpen"}) {
    // The marker word goes in before Start, so the services start up with it and any line that
    // prints a key or unit would contain it.
    Settings::Set(name, "hush");
  }
  const LogCapture log;
  Start();
  AskForVideo();
  Play("wait 3\n expect event ad_impression");
  // Shows that the log was being captured at all; without this the next check could pass on an
  // empty log.
  EXPECT_TRUE(log.Has("Rewarded ad dismissed"));
  EXPECT_FALSE(log.Has("hush"));
}

TEST_F(AdmobAdsTest, RevenueIsAttributedByTheNetworksName) {
  Start();
  using enum Attribution::MediationNetwork;
  // Bound once, outside the loop, so it must refer to the service's own record for each pass to
  // read the revenue just logged.
  const auto& last = static_cast<LocalAttribution&>(Attribution::Get()).LastRevenue();
  for (const auto& [network, code] : {std::pair{"MaxAdMob", AdvertSdk}, {"MAX", MediationSdk}, {"other", Custom}}) {
    AppFlyerVexlo::LogRevenue("", network, "", "", 1, "USD");
    EXPECT_EQ(last->mediation, code);
    EXPECT_EQ(last->network, network);
  }
}

// Requests made before the SDK is ready are queued, an empty action among them does no harm, and
// the queue runs in the order of asking. Once ready, a new request runs at once, which gives
// "abc".
TEST_F(AdmobAdsTest, NativeAdvertsWaitForTheSdkInOrder) {
  NativeAdsManager& queue = Node::MakeRoot("queue").Add<NativeAdsManager>();
  for (const Action& load : {Note('a'), Action(), Note('b')}) queue.InitNativeAds(load);
  EXPECT_EQ(ran, "");
  queue.OnInitAdmobDone();
  queue.InitNativeAds(Note('c'));
  EXPECT_EQ(ran, "abc");
}

class ConsentToMediationTest : public AdmobAdsTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(ConsentToMediationTest, OnlyAYesCounts) {
  const auto [wasAsked, saidYes] = GetParam();
  // Both answers are stored before Start, because consent is handed to the mediation as the game
  // starts.
  UseProfile::SetIsTrackedPremission(wasAsked);
  UseProfile::SetGDPRContentValue(saidYes);
  Start();
  EXPECT_EQ(static_cast<LocalMediation&>(Mediation::Get()).HasUserConsent(), wasAsked && saidYes);
}

// Gives all four pairs of answers. A stored yes that was never asked for counts as no consent.
INSTANTIATE_TEST_SUITE_P(Adverts, ConsentToMediationTest, testing::Combine(testing::Bool(), testing::Bool()));

// An app-open advert in stock at the end of one run is not shown in the next, which loads its own.
TEST(AppOpenAdvertSecondRun, StartsWithNoneInStock) {
  RunEngineOnce([](Runtime& runtime) {
    PickOutsideServices();
    AppOpenAdManager::Instance().LoadAd();
    // Stops as soon as the advert is in stock and gives up after 300 frames, so a load that never
    // ends fails the assertion instead of hanging the run.
    for (int frame = 0; frame < 300 && !AppOpenAdManager::Instance().IsAdAvailable(); ++frame) runtime.Step();
    ASSERT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
  });
  RunEngineOnce([](Runtime&) {
    PickOutsideServices();
    EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
  });
}

}  // namespace
}  // namespace pelmora
