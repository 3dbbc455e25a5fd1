#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/outside_services.h"
#include "app/sdk_names.h"
#include "engine/core/contain.h"
#include "foundation/profile/use_profile.h"
#include "platform/analytics/local/local_analytics.h"
#include "platform/mediation/mediation.h"
#include "sdk/ads/ads_controller.h"
#include "sdk/ads/base_ads_integration.h"
#include "sdk/analytics/sdk_analytics.h"
#include "sdk/base_lib/local_storage_utils.h"
#include "sdk/base_lib/runtime_initialize.h"
#include "sdk/integrations/admob_auto_bid_ads.h"
#include "sdk/integrations/integration_configs.h"
#include "sdk/integrations/max_ads.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/services_test.h"
#include "support/temp_folder.h"

namespace pelmora::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The SDK after its three start-up phases, with the mediation network set in the gate, over the stand-ins.
class SdkAdsTest : public ServicesTest {
 protected:
  // The names are registered before the three phases, which run in their start-up order. Level 5
  // lies above the gate's minimum of 3, so a test meets the level check only when it lowers the
  // level itself. The second slot stays empty.
  SdkAdsTest() {
    RegisterSdkNames();
    Initialize_RuntimeCode::AfterAssembliesLoaded();
    Initialize_RuntimeCode::BeforeSceneLoad();
    Initialize_RuntimeCode::AfterSceneLoad();
    UseProfile::SetCurrentLevel(5);
    AdsController::SetIntegrations(&maxAds, nullptr);
  }
  // The controller holds a bare pointer to maxAds. This body runs before the members are
  // destroyed, so the slot is empty by the time the network goes.
  ~SdkAdsTest() override { AdsController::SetIntegrations(nullptr, nullptr); }

  // Starts the network and lets both full-screen units load as scripted.
  void Start() {
    maxAds.Initialize({Owner::Forever(), [this] { ++successes; }});
    Step(5);
  }

  // What reached the analytics service, by event name, with the value of one parameter.
  static std::vector<std::string> Sent(std::string_view event, std::string_view parameter) {
    // The journal is read back in the order it was written, so the result also shows how many
    // events of that name were sent: one entry for one event, none if it never went out.
    std::vector<std::string> values;
    for (const Json& entry : LocalAnalytics::ReadJournal()) {
      if (entry["event"].AsString() != event) continue;
      const Json& value = entry["parameters"][parameter];
      // A number is compared as its JSON text, so a revenue of 0.01 comes back as "0.01" and level
      // 5 as "5".
      values.push_back(value.IsString() ? value.AsString() : value.Dump());
    }
    return values;
  }

  // Records which of an advert's actions ran, in order.
  Action Record(std::string name) {
    // The name is captured by value because the action may run many frames after this call has
    // returned. The fixture itself is captured by pointer and has to outlive the action.
    return {Owner::Forever(), [this, name] { ran.push_back(name); }};
  }

  LogCapture log;
  MaxAds maxAds;
  int successes = 0;
  std::vector<std::string> ran;
};

// A network that has not started reports failure to the caller at once and starts itself.
TEST_F(SdkAdsTest, BeforeTheStartEveryShowFailsAtOnce) {
  // An interstitial ends in its close action, while a rewarded video runs only the failure action:
  // "close rewarded" must not appear, since nothing was opened that could close.
  maxAds.ShowInterstitial(Record("close"), "next_level");
  maxAds.ShowRewardedVideo(Record("reward"), Record("fail"), Record("close rewarded"), "booster");
  EXPECT_THAT(ran, ElementsAre("close", "fail"));
  EXPECT_EQ(AdsDatabase::NumberAdsThisSession(), 0);
  Step(5);
  EXPECT_TRUE(maxAds.IsInitialized());
  // The first show starts the network and the second finds that start under way, which accounts
  // for the single line. No success is counted, because the shows did not pass on the callback
  // that Start would have given.
  EXPECT_EQ(log.Count("MaxSDK already on initializing"), 1);
  EXPECT_EQ(successes, 0);
}

// Mend: a failed start is tried once more, and only the start that succeeds listens, marks and reports.
TEST_F(SdkAdsTest, AFailedStartIsTriedOnceMoreAndSucceedsOnce) {
  // The first start takes the error and the second try takes the ok. Scripting has to come before
  // Start, which already steps the frames in which both are used.
  Script("mediation.initialize error ok");
  Start();
  EXPECT_TRUE(maxAds.IsInitialized());
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(log.Count("MaxSdk initialized False"), 1);
  EXPECT_EQ(log.Count("MaxSdk initialized True"), 1);
  // Each says where the start was asked for.
  EXPECT_EQ(log.Count("SdkAdsTest::Start()"), 2);
  // One load line for each kind shows that the failed try did not leave listeners behind; a
  // doubled listener would log the same load twice.
  EXPECT_EQ(log.Count("MaxAds Interstitial loaded| Value: 0.01"), 1);
  EXPECT_EQ(log.Count("Banner loaded"), 1);

  // Another start of the service, as the game's own adverts ask for, changes nothing here.
  Mediation::Get().Initialize();
  Step(3);
  // This text matches both the False and the True line from before, so the count stays at 2. A
  // third would mean that the network still listens to starts it did not ask for.
  EXPECT_EQ(log.Count("MaxSdk initialized"), 2);
  EXPECT_EQ(log.Count("Banner loaded"), 1);
  // On a network that has already started the callback runs inside the call, so no frame is
  // stepped before the count is checked.
  maxAds.Initialize({Owner::Forever(), [this] { ++successes; }});
  EXPECT_EQ(successes, 2);
}

TEST_F(SdkAdsTest, AStartThatFailsTwiceReportsNothing) {
  // The last outcome of a script repeats, so this one word fails the second try as well.
  Script("mediation.initialize error");
  Start();
  EXPECT_FALSE(maxAds.IsInitialized());
  EXPECT_EQ(successes, 0);
  // Two lines mean one start and one retry; a third try would add another.
  EXPECT_EQ(log.Count("MaxSdk initialized False"), 2);
  EXPECT_FALSE(log.Has("Interstitial loaded"));
}

TEST_F(SdkAdsTest, AReadyInterstitialIsShownCountedAndCloses) {
  Start();
  ASSERT_TRUE(maxAds.IsLoadedInterstitial());
  AdsController::ShowInterstitial(Record("close"), "next_level", false);
  // The counters rise when the advert is shown. They are read before any frame passes, while the
  // close action is still outstanding.
  EXPECT_EQ(AdsDatabase::NumberAdsToday(), 1);
  EXPECT_EQ(AdsDatabase::NumberAdsThisSession(), 1);
  EXPECT_THAT(ran, IsEmpty());
  Pass(3);
  EXPECT_THAT(ran, ElementsAre("close"));
  EXPECT_THAT(Sent("ad_view", "placement"), ElementsAre("next_level"));
  EXPECT_THAT(Sent("ad_view", "ad_format"), ElementsAre("interstitial"));
  // An interstitial's revenue is not reported.
  EXPECT_THAT(Sent("ad_impression", "ad_format"), IsEmpty());
  // By the time the shown advert has closed, a fresh one has loaded, so the next show does not
  // have to wait for a load of its own.
  EXPECT_TRUE(maxAds.IsLoadedInterstitial());
}

TEST_F(SdkAdsTest, AnInterstitialThatIsNotReadyClosesAtOnceAndRetriesLater) {
  // Two loads fail and the third succeeds, which leaves the unit empty when the show below asks
  // for it.
  Script("mediation.interstitial_load error error ok");
  Start();
  EXPECT_FALSE(maxAds.IsLoadedInterstitial());
  AdsController::ShowInterstitial(Record("close"), "next_level", false);
  // The caller gets its close action inside the call, so a game that waits for it before the next
  // level goes on without an advert. The show is not counted.
  EXPECT_THAT(ran, ElementsAre("close"));
  EXPECT_EQ(AdsDatabase::NumberAdsToday(), 0);
  // RetryDelay starts with 1 and 2 seconds, 3 together, so 4 seconds leave room for both waits and
  // the load that succeeds.
  Pass(4);
  EXPECT_TRUE(maxAds.IsLoadedInterstitial());
  EXPECT_GE(log.Count("MaxAds Interstitial failed to load| Retrying"), 2);
}

TEST_F(SdkAdsTest, RetriesWaitLongerUpToAMinuteAndAHalf) {
  std::vector<double> delays;
  for (int failures = 0; failures < 9; ++failures) delays.push_back(MaxAds::RetryDelay(failures));
  // The wait is 2 to the power of the failures, with the exponent held at 6: three failures give 8
  // seconds, six give 64, and so do seven and eight.
  EXPECT_THAT(delays, ElementsAre(1, 2, 4, 8, 16, 32, 64, 64, 64));
}

TEST_F(SdkAdsTest, AnInterstitialThatFailsToDisplayStillCloses) {
  Script("mediation.interstitial_show error");
  Start();
  AdsController::ShowInterstitial(Record("close"), "next_level", false);
  Step(3);
  // The advert was loaded but never appeared, and the close action still has to run exactly once,
  // or the caller would wait for ever. No ad_view is sent for it.
  EXPECT_THAT(ran, ElementsAre("close"));
  EXPECT_TRUE(log.Has("Interstitial failed to display with error: -1"));
  EXPECT_THAT(Sent("ad_view", "placement"), IsEmpty());
}

TEST_F(SdkAdsTest, TheGateRefusesBelowTheLevelOnCooldownAndWithoutAdverts) {
  Start();
  // Level 2 is refused and level 3 accepted, so the minimum itself counts as high enough.
  UseProfile::SetCurrentLevel(2);
  EXPECT_FALSE(AdsController::IsCanShowInterstitial());
  EXPECT_TRUE(log.Has("Interstitial not show| Lower than minimum level"));
  UseProfile::SetCurrentLevel(3);
  EXPECT_TRUE(AdsController::IsCanShowInterstitial());

  AdsController::ShowInterstitial(Record("close"), "next_level", false);
  Pass(3);
  EXPECT_FALSE(AdsController::IsCanShowInterstitial());
  EXPECT_TRUE(log.Has("Interstitial not show| On cooldown"));
  // Together with the 3 seconds above this makes 91 since the show, by which time the cooldown has
  // run out.
  Pass(88);
  EXPECT_TRUE(AdsController::IsCanShowInterstitial());

  // The purchase is set when both the level and the cooldown would let an interstitial through, so
  // it alone explains the refusal. One line is logged for each of the two questions.
  UseProfile::SetIsRemoveAds(true);
  EXPECT_FALSE(AdsController::IsCanShowInterstitial());
  EXPECT_FALSE(AdsController::IsCanShowOpenAds());
  EXPECT_EQ(log.Count("Remove Ads"), 2);
}

TEST_F(SdkAdsTest, OpenAdvertsNeedTheRemoteSwitchAndWaitAfterAnInterstitial) {
  Start();
  // The remote switch is off until a configuration is activated, so a fresh install shows no open
  // adverts.
  EXPECT_FALSE(AdsController::IsCanShowOpenAds());
  Activate({{"open_ads", "true"}});
  EXPECT_TRUE(AdsController::IsCanShowOpenAds());
  AdsController::ShowInterstitial(Record("close"), "next_level", false);
  // The gate still refuses 5 seconds after the interstitial was shown and lets the open advert
  // through at 11.
  Pass(5);
  EXPECT_FALSE(AdsController::IsCanShowOpenAds());
  Pass(6);
  EXPECT_TRUE(AdsController::IsCanShowOpenAds());
}

TEST_F(SdkAdsTest, ARewardedAdvertPaysAndReportsItsRevenue) {
  Start();
  ASSERT_TRUE(maxAds.IsLoadedRewardedVideo());
  AdsController::ShowRewardedVideo(Record("reward"), Record("not ready"), Record("close"), "booster");
  Pass(3);
  // The reward comes before the close, and the not-ready action stays out. A caller may therefore
  // rely on the reward having been given when its close action runs.
  EXPECT_THAT(ran, ElementsAre("reward", "close"));
  EXPECT_THAT(Sent("ad_view", "placement"), ElementsAre("booster"));
  EXPECT_THAT(Sent("ad_impression", "ad_format"), ElementsAre("reward"));
  EXPECT_THAT(Sent("ad_impression", "value"), ElementsAre("0.01"));
  // The level comes from the profile, where the fixture put 5; it is not passed along with the
  // show.
  EXPECT_THAT(Sent("ad_revenue_sdk", "level"), ElementsAre("5"));
  EXPECT_THAT(Sent("ad_revenue_sdk", "level_mode"), ElementsAre("Normal"));
  EXPECT_THAT(Sent("sub_revenue", "value"), IsEmpty());
  // Rewarded adverts are not counted.
  EXPECT_EQ(AdsDatabase::NumberAdsThisSession(), 0);
}

// The fall-back interstitial skips the gate, and pays only when it was displayed.
TEST_F(SdkAdsTest, TheFallBackInterstitialPaysOnlyWhenShown) {
  Script("mediation.rewarded_load error");
  Start();
  // Level 1 is below the gate's minimum of 3, so an interstitial that asked the gate would not
  // appear here.
  UseProfile::SetCurrentLevel(1);
  AdsController::ShowRewardedVideo(Record("reward"), Record("not ready"), Record("close"), "booster");
  Pass(3);
  EXPECT_THAT(ran, ElementsAre("reward", "close"));
  // The prefix on the placement tells a fall-back interstitial from a rewarded advert shown at the
  // same place.
  EXPECT_THAT(Sent("ad_view", "placement"), ElementsAre("rw_booster"));

  ran.clear();
  Script("mediation.interstitial_show error");
  // Gives the interstitial that follows the one just closed time to load. Without a loaded one the
  // call below would end as not ready for another reason than the failed display.
  Pass(2);
  ASSERT_TRUE(maxAds.IsLoadedInterstitial());
  AdsController::ShowRewardedVideo(Record("reward"), Record("not ready"), Record("close"), "booster");
  Step(3);
  // The reward hangs on the close action of the fall-back. That action must not run for a failed
  // display, or the player would be paid without having seen an advert.
  EXPECT_THAT(ran, ElementsAre("not ready"));
}

// Mend: the service is the game's too. What it holds before this network has started, or for another unit, is not
// this network's, and an interstitial that is not shown never runs the close action that pays.
TEST_F(SdkAdsTest, NoRewardIsPaidForAnAdvertThatWasNotShown) {
  // Loads the network's own unit straight through the service, so that the service reports it
  // ready while the network has not started.
  Mediation::Get().Interstitial().Load(MaxConfig::Instance()->InterstitialAdUnitId());
  Step(3);
  ASSERT_TRUE(Mediation::Get().Interstitial().IsReady(MaxConfig::Instance()->InterstitialAdUnitId()));
  EXPECT_FALSE(maxAds.IsLoadedInterstitial());
  AdsController::ShowRewardedVideo(Record("reward"), Record("not ready"), Record("close"), "booster");
  // The failure action has to be set before the show, which then runs it in place of the close
  // action "paid".
  maxAds.SetInterstitialDisplayFailed(Record("not shown"));
  maxAds.ShowInterstitial(Record("paid"), "rw_booster");
  Pass(3);
  EXPECT_THAT(ran, ElementsAre("not ready", "not shown"));

  // Nobody called Initialize here: the shows above, refused as they were, have started the
  // network.
  ASSERT_TRUE(maxAds.IsInitialized());
  ASSERT_TRUE(maxAds.IsLoadedInterstitial());
  // After a load for another unit the service no longer answers for the network's unit, so
  // readiness has to be asked with the unit's name and not just for the service as a whole.
  Mediation::Get().Interstitial().Load("the game's own unit");
  Step(3);
  EXPECT_FALSE(maxAds.IsLoadedInterstitial());
}

TEST_F(SdkAdsTest, NothingReadyIsNotReady) {
  // The two kinds are scripted apart; both must fail, since a loaded interstitial would step in
  // for the rewarded advert and pay.
  Script("mediation.rewarded_load error");
  Script("mediation.interstitial_load error");
  Start();
  AdsController::ShowRewardedVideo(Record("reward"), Record("not ready"), Record("close"), "booster");
  EXPECT_THAT(ran, ElementsAre("not ready"));
}

// Mend: with no network set, banners do nothing and every show runs its close or not-ready action.
TEST_F(SdkAdsTest, WithAnEmptySlotShowsEndAtOnce) {
  AdsController::SetIntegrations(nullptr, nullptr);
  // The banner calls have no action to run, so it is enough that they return without failing on
  // the empty slot.
  AdsController::ShowBanner();
  AdsController::HideBanner();
  AdsController::ShowInterstitial(Record("close"), "next_level", false);
  AdsController::ShowRewardedVideo(Record("reward"), Record("not ready"), Record("close rewarded"), "booster");
  // Turns the open adverts on, so that the switch cannot be what ends the show below.
  Activate({{"open_ads", "true"}});
  AdsController::ShowOpenAds("resume", Record("close open"));
  EXPECT_THAT(ran, ElementsAre("close", "not ready", "close open"));
}

TEST_F(SdkAdsTest, EachNetworkServesOnlyItsOwnKinds) {
  AdMobAutoBidAds admob;
  Start();
  // An empty action is accepted where the caller does not want to hear of the success.
  admob.Initialize({});
  Step(3);
  EXPECT_FALSE(admob.IsLoadedInterstitial());
  EXPECT_FALSE(admob.IsLoadedRewardedVideo());
  EXPECT_FALSE(maxAds.IsLoadedOpenAds());
  // A load of a kind the network does not serve is only a line in the log; it neither throws nor
  // leaves anything loaded.
  admob.LoadInterstitial();
  maxAds.LoadOpenAds({});
  Step();
  EXPECT_TRUE(log.Has("Admob Auto Bid is not support interstitial"));
  EXPECT_TRUE(log.Has("MaxAds Open Ads is not supported"));

  admob.LoadOpenAds({});
  Step(3);
  ASSERT_TRUE(admob.IsLoadedOpenAds());
  // Asked of the network itself, so the gate and its remote switch, which is off here, have no
  // say.
  admob.ShowOpenAds("resume", Record("close open"));
  Pass(3);
  EXPECT_THAT(ran, ElementsAre("close open"));
  EXPECT_THAT(Sent("ad_view", "placement"), ElementsAre("resume"));
  EXPECT_THAT(Sent("ad_view", "ad_platform"), ElementsAre("Admob Auto Bid"));
}

// The level events, with the attribution module's hooks that the start-up added.
using SdkLevelEventTest = SdkAdsTest;

TEST_F(SdkLevelEventTest, ALevelEndIsOneEventWithThreeParameters) {
  AnalyticsController::LogLevelEnd(true);
  const std::vector<Json> journal = LocalAnalytics::ReadJournal();
  // Exactly one entry also shows that the start-up in the fixture put no event of its own into the
  // journal.
  ASSERT_EQ(journal.size(), 1);
  EXPECT_EQ(journal[0]["event"].AsString(), Analytics::kEventLevelEnd);
  EXPECT_EQ(journal[0]["parameters"],
            Json::Object(
                {{Analytics::kParameterLevel, 5}, {"level_mode", "Normal"}, {Analytics::kParameterSuccess, "True"}}));
}

// A second hook cannot replace a parameter or send an event twice.
TEST_F(SdkLevelEventTest, ASecondHookAddsOnlyWhatIsNew) {
  AnalyticsController::AddLevelStartHook([](EventParameters& parameters, std::set<std::string>& names, const auto&) {
    // The start-up's hook has already put in level 5, and adding the same parameter again must
    // leave that value alone. The names are a set, so inserting this event's name once more does
    // not send it twice. The single "5" below proves both.
    parameters.Add({Analytics::kParameterLevel, int64_t{99}});
    parameters.Add({"booster", "magnet"});
    names.insert(Analytics::kEventLevelStart);
  });
  AnalyticsController::LogLevelStart();
  EXPECT_THAT(Sent(Analytics::kEventLevelStart, Analytics::kParameterLevel), ElementsAre("5"));
  EXPECT_THAT(Sent(Analytics::kEventLevelStart, "booster"), ElementsAre("magnet"));
}

TEST_F(SdkLevelEventTest, TheFirstOpenCounterAllowsFiveTries) {
  EXPECT_TRUE(FirebaseLog::IsFirstOpen());
  // The first call leaves the stored number at 0 and the second takes it to -1. Values from 0 down
  // to -4 count as a first open, five in all; -5 has used up the tries, and 1 is not a first open
  // either.
  FirebaseLog::SetIsFirstOpen(true);
  EXPECT_EQ(LocalStorageUtils::GetInt(FirebaseLog::FirstOpenKey), 0);
  FirebaseLog::SetIsFirstOpen(true);
  EXPECT_EQ(LocalStorageUtils::GetInt(FirebaseLog::FirstOpenKey), -1);
  for (const auto& [stored, isFirst] :
       std::vector<std::pair<int, bool>>{{-4, true}, {-5, false}, {1, false}, {0, true}}) {
    LocalStorageUtils::SetInt(FirebaseLog::FirstOpenKey, stored);
    EXPECT_EQ(FirebaseLog::IsFirstOpen(), isFirst) << stored;
  }
  FirebaseLog::SetIsFirstOpen(false);
  EXPECT_FALSE(FirebaseLog::IsFirstOpen());
}

// One start of the SDK over the stand-ins, on a data folder of its own, as the fixture makes it.
class SdkStart {
 public:
  // The members below are built before this body runs, so the engine is already up when the
  // services are picked and the phases follow.
  SdkStart() {
    PickOutsideServices();
    RegisterSdkNames();
    Initialize_RuntimeCode::AfterAssembliesLoaded();
    Initialize_RuntimeCode::BeforeSceneLoad();
    Initialize_RuntimeCode::AfterSceneLoad();
    UseProfile::SetCurrentLevel(5);
  }

  void Pass(double seconds) {
    // Steps whole frames until the time is reached, so a length that is no multiple of the fixed
    // step is rounded up by one frame, and zero steps none.
    for (double passed = 0; passed < seconds; passed += Runtime::kFixedStep) runtime.Step();
  }

 private:
  // Declared before the runtime, which is given this folder in its options: it is made first and
  // removed only after the runtime has gone.
  TempFolder folder;
  Runtime runtime{EngineTestOptions(folder)};
};

// A second start at the same moment begins with none of the first one's level hooks, and with no interstitial to
// wait after.
TEST(SdkSecondStart, KeepsNoHookAndNoCooldownOfTheFirst) {
  // Lives outside the inner block because the hook refers to it and might, if it were kept, still
  // be called by the second start.
  int heard = 0;
  {
    SdkStart first;
    MaxAds maxAds;
    AdsController::SetIntegrations(&maxAds, nullptr);
    maxAds.Initialize({Owner::Forever(), [] {}});
    first.Pass(5);
    AnalyticsController::AddLevelStartHook(
        [&heard](EventParameters&, std::set<std::string>&, const auto&) { ++heard; });
    AdsController::ShowInterstitial({Owner::Forever(), [] {}}, "next_level", false);
    first.Pass(3);
    AnalyticsController::LogLevelStart();
    // Both must hold before the first start ends. If the hook had never been heard or no cooldown
    // had begun, the checks on the second start would pass without proving anything.
    ASSERT_EQ(heard, 1);
    ASSERT_FALSE(AdsController::IsCanShowInterstitial());
  }
  SdkStart second;
  AnalyticsController::LogLevelStart();
  EXPECT_EQ(heard, 1) << "a hook of the first start heard the second";
  // The second start sets level 5 again, so the level does not refuse and only a cooldown carried
  // over could.
  EXPECT_TRUE(AdsController::IsCanShowInterstitial());
  EXPECT_THAT(TakeContainedFailures(), IsEmpty());
}

}  // namespace
}  // namespace pelmora::sdk
