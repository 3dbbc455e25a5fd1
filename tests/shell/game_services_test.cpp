/*
 * Covers start-up from the first connection check to the remote services, and what a scene change
 * clears away. Most tests script the network or a service, call
 * ApplicationStart::OnStartBeforeSceneLoad and let time pass. The fixture subscribes before that
 * call, so `samples` and `readyNotices` record everything from the first report on. The remaining
 * tests cover the day counters and the loading of the player's pictures.
 */
#include "shell/game_services.h"

#include "engine/notices/event_bus.h"
#include "engine/notices/service_registry.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/system/settings.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/game_utils.h"
#include "online/context.h"
#include "platform/remote_config/remote_config.h"
#include "services/analytics/analytics_controller.h"
#include "shell/application_start.h"
#include "shell/game_controller.h"
#include "support/drain_until.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

class StartUpTest : public ServicesTest {
 protected:
  StartUpTest() {
    GameServices::ThisRun().InternetSubject.Listen({owner, [this](bool isOnline) { samples.push_back(isOnline); }});
    GameServices::ThisRun().remoteReady.Listen({owner, [this] { ++readyNotices; }});
  }

  void ExpectNothingStarted() const {
    EXPECT_FALSE(AnalyticsController::FirebaseInitialized());
    EXPECT_FALSE(RemoteConfigController::ThisRun().isFetchDone);
    // The first-install flag is cleared when the services start, so a flag that still stands shows
    // that they did not.
    EXPECT_TRUE(UseProfile::IsFirstTimeInstall());
    EXPECT_EQ(readyNotices, 0);
  }

  // Leaves a value active in the service without the game knowing its key, as an earlier run does.
  void ActivateInAnEarlierRun() {
    Script("config serve key 7");
    RemoteConfig::Get().FetchAndActivate({});
    Step();
  }

  Object owner;
  std::vector<bool> samples;
  int readyNotices = 0;
};

TEST_F(StartUpTest, TheRemoteServicesStartOnceAtTheFirstTick) {
  const LogCapture log;
  // With game time stopped, only real time can bring the tick, which comes between 0.9 and 1.2
  // seconds.
  FrameTime::SetScale(0);
  ApplicationStart::OnStartBeforeSceneLoad();
  Pass(0.9);
  ExpectNothingStarted();

  Pass(0.3);
  EXPECT_TRUE(AnalyticsController::FirebaseInitialized());
  EXPECT_TRUE(RemoteConfigController::ThisRun().isFetchDone);
  EXPECT_TRUE(GameServices::Instance().SendToken());
  EXPECT_FALSE(UseProfile::IsFirstTimeInstall());

  Script("network off");
  Pass(3);
  Script("network on");
  Pass(60);
  // Only changes are reported: a minute online adds a single sample. The lost and regained
  // connection does not fetch again either.
  EXPECT_THAT(samples, ElementsAre(true, false, true));
  EXPECT_EQ(readyNotices, 1);
  EXPECT_EQ(log.Count("Fetching data"), 1);
  EXPECT_FALSE(log.Has("did not start"));
  EXPECT_FALSE(log.Has("local-device"));
}

TEST_F(StartUpTest, AConnectionAfterTheFirstMinuteStartsNothing) {
  Script("network off");
  ApplicationStart::OnStartBeforeSceneLoad();
  // One second past the first minute. The connection that follows is still reported, but it no
  // longer starts the services.
  Pass(61);
  Script("network on");
  Pass(3);
  EXPECT_THAT(samples, ElementsAre(false, true));
  ExpectNothingStarted();
}

TEST_F(StartUpTest, MissingDependenciesStartNothing) {
  Script("analytics.check error ok");
  ApplicationStart::OnStartBeforeSceneLoad();
  Pass(5);
  ExpectNothingStarted();
}

TEST_F(StartUpTest, AFetchThatOutlastsTheMinuteStillActivates) {
  Script("config.fetch delay 65");
  ApplicationStart::OnStartBeforeSceneLoad();
  // The fetch begins at the first tick and takes 65 seconds, so its answer comes after the minute
  // is over. The values are activated all the same, but no ready notice is sent.
  Pass(67);
  EXPECT_TRUE(RemoteConfigController::ThisRun().isFetchDone);
  EXPECT_EQ(readyNotices, 0);
}

TEST_F(StartUpTest, TheFirstRunKnowsNoRemoteKeys) {
  ActivateInAnEarlierRun();
  ApplicationStart::OnStartBeforeSceneLoad();
  // The value is active in the service, but on a first install its key is not loaded, so the
  // default comes back.
  EXPECT_EQ(RemoteConfigController::GetIntConfig("key", 0), 0);
}

TEST_F(StartUpTest, ALaterRunStartsWithTheKeysOfTheLast) {
  ActivateInAnEarlierRun();
  // Marks this as a later run. That alone makes the start load the known keys, before any fetch.
  UseProfile::SetIsFirstTimeInstall(false);
  ApplicationStart::OnStartBeforeSceneLoad();
  EXPECT_EQ(RemoteConfigController::GetIntConfig("key", 0), 7);
}

TEST_F(StartUpTest, ASceneChangeDropsHandlersAndServicesOfOneScene) {
  struct Ping {};
  ApplicationStart::OnStartBeforeSceneLoad();
  Scenes::Register("empty", [] {});
  Scenes::Load("empty");
  Step();
  int pings = 0;
  // Registered after the first scene has loaded, so that the next load is the one that drops it.
  GameUtils::AddHandler<Ping>({owner, [&] { ++pings; }});
  GameUtils::RaiseMessage(Ping());
  ServiceRegistry::Register<Ping>(ServiceRegistry::Lifetime::Scene);
  const std::shared_ptr<MessageRouter> router = ServiceRegistry::Resolve<MessageRouter>();

  Scenes::Load("empty");
  Step();
  GameUtils::RaiseMessage(Ping());
  EXPECT_EQ(pings, 1);
  EXPECT_EQ(ServiceRegistry::Resolve<Ping>(), nullptr);
  // The router outlives the scene, unlike the service registered for the scene's lifetime.
  EXPECT_EQ(ServiceRegistry::Resolve<MessageRouter>(), router);
}

TEST_F(StartUpTest, RetentionCountsWholeDaysAndDaysPlayedCalendarDays) {
  const auto openAt = [](DateTime time) {
    Clock::Simulate(time);
    GameController::SetUserProperties();
    return std::pair(UseProfile::RetentionD(), UseProfile::DaysPlayed());
  };
  EXPECT_EQ(openAt({2027, 3, 3, 23}), std::pair(0, 1));
  // Two hours after the first opening: no whole day has passed, but a second calendar day has
  // begun.
  EXPECT_EQ(openAt({2027, 3, 4, 1}), std::pair(0, 2));
  // 24.5 hours after the first opening makes one whole day, still on the second day played.
  EXPECT_EQ(openAt({2027, 3, 4, 23, 30}), std::pair(1, 2));
  // Five days and 13 hours make 5. The days between were not played, so this is only the third day
  // played.
  EXPECT_EQ(openAt({2027, 3, 9, 12}), std::pair(5, 3));
}

TEST_F(StartUpTest, LoadsThePlayersOwnPictures) {
  const std::string picture = Assets::ReadText("static/flags/NZ.png").value_or("");
  LoopbackServer server;
  server.Serve("/42/picture", picture);
  Settings::Set("links.profilePicture", server.Url("/{0}/picture?type=large"));
  int notices = 0;
  EventBus::Listen(EventID::LOAD_AVATAR_SUCCESS, {owner, [&] { ++notices; }});
  Context::SetCountry_Code("NZ");
  EXPECT_TRUE(Sprite::Exists(GameServices::MyFlag().Name()));
  EXPECT_TRUE(Sprite::Exists(GameServices::DefaultAvatar().Name()));

  // An empty id must leave the link empty and send no success notice, as the count of 1 below
  // confirms.
  GameServices::Instance().LoadMyAvatar("");
  EXPECT_EQ(UseProfile::AvatarLink(), "");
  GameServices::Instance().LoadMyAvatar("42");
  GameServices::Instance().LoadMyFlag();
  // A built-in flag has a name and a loaded one has none, so the empty name shows that the flag
  // has arrived.
  ASSERT_TRUE(DrainUntil([] { return GameServices::IsLoadAvatarDone() && GameServices::MyFlag().Name().empty(); }));
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(GameServices::MyFlag().Size(), GameServices::MyAvatar().Value().Size());
}

}  // namespace
}  // namespace pelmora
