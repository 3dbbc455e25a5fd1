/*
 * Sends events and user properties through AnalyticsController and reads them back from the
 * journal that LocalAnalytics keeps. Between the two stands a gate, opened by
 * SetFirebaseInitialized(true), and much of the checking is about what waits for it, what is
 * dropped, and what a failing service costs. The gate and its waiting events belong to one run of
 * the engine, so the last test starts several runs in a row. ElementsAre also fixes the order and
 * the number of entries, so a duplicate or a stray event fails a test.
 */
#include "services/analytics/analytics_controller.h"

#include "app/outside_services.h"
#include "engine/scene/world.h"
#include "foundation/profile/use_profile.h"
#include "online/context.h"
#include "platform/analytics/local/local_analytics.h"
#include "support/log_capture.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public ServicesTest {
 protected:
  // Turns each journal entry into one line: an event becomes its name, a space and its parameters
  // as JSON, and a user property becomes name=value.
  static std::vector<std::string> Journal() {
    std::vector<std::string> lines;
    for (const Json& entry : LocalAnalytics::ReadJournal()) {
      lines.push_back(entry.Has("event") ? entry["event"].AsString() + " " + entry["parameters"].Dump()
                                         : entry["property"].AsString() + "=" + entry["value"].AsString());
    }
    return lines;
  }
};

TEST_F(AnalyticsTest, ResourceEventsWaitForTheGateWithTheValuesOfTheirMomentAndOthersAreDropped) {
  UseProfile::SetLinkedId("me");
  // Logged at level 1 with no country set. The level and country change below before the gate
  // opens, yet the entry must still say 1 and NONE.
  AnalyticsController::ResouceLog(GiftType::Coin, ActionGiftType::Sink, 30, "none");
  UseProfile::SetCurrentLevel(2);
  Context::SetCountry_Code("NZ");
  AnalyticsController::LogBuyInapp("coins", "1");
  AnalyticsController::SetUserProperties();
  AnalyticsController::ResouceLog(GiftType::FanItem, ActionGiftType::Source, 1, "daily_login");
  EXPECT_THAT(Journal(), IsEmpty());

  AnalyticsController::SetFirebaseInitialized(true);
  // Opening an open gate must not send the waiting events again; the journal would then hold more
  // than two entries.
  AnalyticsController::SetFirebaseInitialized(true);
  EXPECT_THAT(
      Journal(),
      ElementsAre(R"(v_resouce_log {"id_user":"me","id_game":"com.vexlo.pelmora","version":"1.0.9","segment":"",)"
                  R"("country":"NONE","level":1,"type_source":"Coin","method":"Sink","value":"30",)"
                  R"("placement":"none"})",
                  HasSubstr(R"("country":"NZ","level":2,"type_source":"FanItem","method":"Source")")));
}

TEST_F(AnalyticsTest, SendsEachEventInTheFormThatReportsRelyOn) {
  AnalyticsController::SetFirebaseInitialized(true);
  AnalyticsController::LogLevelEnd(5, UnlockCondition::Normal, true);
  // One call writes two entries: ad_inter_show, then an event named after the placement with no
  // parameters.
  AnalyticsController::LogInterShow("next_level_campain");
  AnalyticsController::LogAdsRevenue("ad_impression", "network", "unit", "", 0.25, "USD");
  AnalyticsController::LogWatchVideo("revive", false, true, "7");
  EXPECT_THAT(Journal(),
              ElementsAre(R"(level_end {"level":"5","level_mode":"Normal","success":"True"})",
                          R"(ad_inter_show {"action_watch":"next_level_campain","has_internet":"True"})",
                          "next_level_campain {}",
                          R"(ad_impression {"level":"1","level_mode":"Normal","ad_source":"network",)"
                          R"("ad_unit_name":"unit","ad_format":"","value":0.25,"currency":"USD"})",
                          // Asking for a video is not finishing one.
                          R"(watch_video_game {"actionWatch":"revive","has_ads":"False","has_internet":"True",)"
                          R"("level":"7"})"));
}

TEST_F(AnalyticsTest, SetsTheUserPropertiesAtQuit) {
  // The quit reaches the controller as a component in the world, so one has to be on a node before
  // TellQuit.
  Node::MakeRoot("root").Add<AnalyticsController>();
  AnalyticsController::SetFirebaseInitialized(true);
  UseProfile::SetRetentionD(4);
  UseProfile::SetCurrentLevel(9);
  World::TellQuit();
  EXPECT_THAT(Journal(), ElementsAre("retent_type=4", "days_played=1", "level=9"));
}

TEST_F(AnalyticsTest, AFailingServiceCostsOnlyItsOwnEventAndLeaksNothing) {
  const LogCapture log;
  UseProfile::SetLinkedId("secret-login");
  AnalyticsController::ResouceLog(GiftType::Coin, ActionGiftType::Source, 1, "none");
  AnalyticsController::LogEventFirebase("second");
  // Outcomes are used up in order: the waiting resource event fails, "second" succeeds, and the
  // closing error holds for the calls after it, so "third" is missing too.
  Script("analytics.log error ok error");
  AnalyticsController::SetFirebaseInitialized(true);

  AnalyticsController::ResouceLog(GiftType::Coin, ActionGiftType::Source, 1, "none");
  AnalyticsController::LogEventFirebase("third");
  AnalyticsController::LogInterClick();
  AnalyticsController::SetUserProperties();
  EXPECT_THAT(Journal(), ElementsAre("second {}"));
  // The linked id travels as id_user in resource events, so a failure line that printed the
  // parameters would reveal it.
  EXPECT_FALSE(log.Has("secret-login"));
}

// Each run's gate starts shut, and what waited for the gate of one run is not sent when the next run's opens.
TEST(AnalyticsSecondRun, NeitherTheGateNorItsEventsLastIntoTheNext) {
  const auto oneRun = [](const std::function<void()>& during) {
    RunEngineOnce([&during](Runtime&) {
      PickOutsideServices();
      during();
    });
  };
  oneRun([] { AnalyticsController::SetFirebaseInitialized(true); });
  oneRun([] {
    EXPECT_FALSE(AnalyticsController::FirebaseInitialized());
    // Logged while the gate is shut, so it waits; had it outlived this run, the next one would
    // find it in the journal.
    AnalyticsController::LogEventFirebase(AnalyticsController::LEVEL_LOG);
  });
  oneRun([] {
    AnalyticsController::SetFirebaseInitialized(true);
    EXPECT_THAT(LocalAnalytics::ReadJournal(), IsEmpty());
  });
}

}  // namespace
}  // namespace pelmora
