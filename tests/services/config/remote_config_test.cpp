/*
 * Drives RemoteConfigController through fetching, activating and reading values, with the
 * service's answers set by scripts, a file in the data folder or a loopback server. A test first
 * arranges the source and the script, then calls Activate or FetchData, and then reads keys with a
 * default that shows whether a value arrived. The last tests turn to title items, title data
 * switches and keys taken from the settings. VRemoteConfig appears beside the controller to show
 * that the two do not share their values.
 */
#include "platform/remote_config/remote_config.h"

#include "engine/storage/files.h"
#include "engine/system/settings.h"
#include "engine/time/clock.h"
#include "services/config/config.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

using Remote = RemoteConfigController;

// The initial values matter: a member that the JSON leaves out keeps its own, so {"speed": 7}
// reads as speed 7, size 2.
struct Tuning {
  int speed = 1;
  int size = 2;

  PELMORA_RECORD(speed, size)
};

class RemoteConfigTest : public ServicesTest {
 protected:
  void ServeFile(std::string_view text) {
    Files::Write(dataFolder / "remote.json", text);
    Settings::Set("remoteConfig.url", "file://{data}/remote.json");
  }

  // "speed N" for a record, else the error; empty when neither callback ran.
  std::string ReadTitleItem(int index) {
    std::string result;
    Remote::GetPlayFabConfig<Tuning>(
        "ConfigGame", {Owner::Forever(), [&](const Tuning& tuning) { result += Format("speed {0}", tuning.speed); }},
        {Owner::Forever(), [&] { result += "error"; }}, index);
    // The callbacks are delivered during this step and write to the local result by reference, so
    // it must come before the return. Because they append, two callbacks would show up as joined
    // text.
    Step();
    return result;
  }
};

TEST_F(RemoteConfigTest, ReadsEachTypeAndFallsBackOnWhatItCannotRead) {
  // No case parses to -9, so getting it back proves that the default was used.
  constexpr int kDefault = -9;
  // An empty asBool means the text is no switch. Words are trimmed and matched in any case. A
  // comma before the decimal point is skipped, so "0,75" gives 75, while "1.5,0" is refused.
  // "4000000000" is too large for an int but fits a float; "1e99" is too large for both.
  const struct {
    std::string text;
    std::optional<bool> asBool;
    int asInt;
    float asFloat;
  } cases[] = {{"", {}, kDefault, kDefault},
               {"  ", {}, kDefault, kDefault},
               {"YES", true, kDefault, kDefault},
               {"Off", false, kDefault, kDefault},
               {" on ", true, kDefault, kDefault},
               {"1", true, 1, 1},
               {" +12 ", {}, 12, 12},
               {"2.5", {}, kDefault, 2.5f},
               {"0,75", {}, kDefault, 75},
               {"1.5,0", {}, kDefault, kDefault},
               {"-1e2", {}, kDefault, -100},
               {"4000000000", {}, kDefault, 4e9f},
               {"nan", {}, kDefault, kDefault},
               {"1e99", {}, kDefault, kDefault}};
  for (const auto& [text, asBool, asInt, asFloat] : cases) {
    SCOPED_TRACE(text);
    Activate({{"key", text}});
    EXPECT_EQ(Remote::GetStringConfig("key", "default"), text);
    // Asking with both defaults tells a parsed value from a fall-back: "Off" gives false twice,
    // while "2.5" gives back each default.
    EXPECT_EQ(Remote::GetBoolConfig("key", true), asBool.value_or(true));
    EXPECT_EQ(Remote::GetBoolConfig("key", false), asBool.value_or(false));
    EXPECT_EQ(Remote::GetIntConfig("key", kDefault), asInt);
    EXPECT_EQ(Remote::GetFloatConfig("key", kDefault), asFloat);
  }
  EXPECT_TRUE(Remote::GetBoolConfig("unknown", true));
  EXPECT_EQ(VRemoteConfig::GetStringConfig("key", "its own"), "its own");
}

TEST_F(RemoteConfigTest, TakesARecordOnlyFromAJsonObject) {
  ServeFile(R"({"good": {"speed": 7, "stray": 1}, "empty": "", "broken": "{", "list": [1], "number": 5, "nil": null})");
  Activate({});
  // Made after Activate, so the expectation of no lines is about the record reads alone.
  const LogCapture log;
  EXPECT_EQ(ToJsonText(Remote::GetJsonConfig<Tuning>("good")), R"({"speed":7,"size":2})");
  for (const char* key : {"empty", "unknown"}) EXPECT_FALSE(Remote::GetJsonConfig<Tuning>(key));
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
  // Unlike an empty or unknown key, a text that is present but is no object logs one line that
  // names the key.
  for (const char* key : {"broken", "list", "number", "nil"}) {
    EXPECT_FALSE(Remote::GetJsonConfig<Tuning>(key));
    EXPECT_EQ(log.Count(Format("Tuning , key {0}, exception: ", key)), 1);
  }
}

TEST_F(RemoteConfigTest, OnlyAnActivationThatSucceedsRaisesTheFlag) {
  for (const char* script : {"config error", "config cancel", "config silence", "config ok error", "network off"}) {
    // Puts the service back in order first, so that one round's failure does not carry into the
    // next. "network off" is undone separately after the loop.
    Script("config ok");
    Script(script);
    Activate({{"key", "5"}});
    EXPECT_FALSE(Remote::ThisRun().isFetchDone) << script;
    EXPECT_EQ(Remote::GetIntConfig("key", 0), 0) << script;
  }
  Script("network on");
  // Passes no values of its own; the 5 supplied in the loop is still being served and now becomes
  // active.
  Activate({});
  EXPECT_TRUE(Remote::ThisRun().isFetchDone);
  EXPECT_EQ(Remote::GetIntConfig("key", 0), 5);
}

TEST_F(RemoteConfigTest, AThrottledServiceSaysSoUntilItIsScriptedAgain) {
  Script("config throttled");
  Activate({{"key", "5"}});
  EXPECT_EQ(RemoteConfig::Get().Info().failureReason, FetchInfo::FailureReason::Throttled);
  EXPECT_GT(RemoteConfig::Get().Info().throttleEndTime, Clock::UtcNow());
  EXPECT_EQ(Remote::GetIntConfig("key", 0), 0);
  Script("config ok");
  // The clock has not moved past the throttle's end; the new script alone lifts it.
  Activate({});
  EXPECT_EQ(Remote::GetIntConfig("key", 0), 5);
}

TEST_F(RemoteConfigTest, TheActiveValuesOutliveARestartAndMerelyFetchedOnesDoNotReplaceThem) {
  ServeFile(R"({"key": 1, "old": true})");
  Activate({});
  ServeFile(R"({"key": 2})");
  // The second file is fetched but its activation never answers, so key 1 stays the active value
  // across the restart.
  Script("config.activate silence");
  Activate({});

  PickOutsideServices();
  Remote::ReloadFirebaseKeys();
  EXPECT_EQ(Remote::GetIntConfig("key", 0), 1);
  Activate({});
  EXPECT_EQ(Remote::GetIntConfig("key", 0), 2);
  // An activation replaces the whole set rather than merging: "old" was in the first file only and
  // is gone.
  EXPECT_FALSE(Remote::GetBoolConfig("old", false));
}

TEST_F(RemoteConfigTest, AsksAServerAgainOnlyWhenTheCacheHasExpired) {
  LoopbackServer server;
  std::atomic<int> requests = 0;
  server.Routes().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
    // The first two requests answer with their own number as the key's value, and the third with
    // text that is not JSON. The count is atomic because the server handles requests outside the
    // test's thread.
    response.set_content(++requests < 3 ? Format(R"({"key": {0}})", requests.load()) : "<html>", "text/plain");
  });
  Settings::Set("remoteConfig.url", server.Url("/config"));
  const auto fetchAfter = [&](int hours) {
    Clock::Simulate(Clock::Now().AddHours(hours));
    Remote::FetchData();
    EXPECT_TRUE(StepUntil([] { return RemoteConfig::Get().Info().status != FetchInfo::Status::Pending; }))
        << "the fetch never ended";
    return Remote::GetIntConfig("key", 0);
  };

  // The hours add up to 0, 5, 7 and 14. At 5 the cached answer still serves, at 7 it has expired
  // and request 2 goes out, and at 14 request 3 brings the damaged text.
  EXPECT_EQ(fetchAfter(0), 1);
  EXPECT_EQ(fetchAfter(5), 1);
  EXPECT_EQ(fetchAfter(2), 2);
  EXPECT_EQ(fetchAfter(7), 2) << "a damaged answer changes nothing";
  EXPECT_EQ(requests, 3);
}

TEST_F(RemoteConfigTest, ATitleItemThatIsMissingOrNotARecordIsAnError) {
  Settings::Set("titleCatalogue.ConfigGame.Config", Json::Array({R"({"speed": 3})", "null", "not JSON", "[]"}));
  EXPECT_EQ(ReadTitleItem(0), "speed 3");
  // A title item holding null runs neither callback, whereas bad JSON, a list and an index outside
  // the catalogue each report an error.
  EXPECT_EQ(ReadTitleItem(1), "");
  for (const int index : {2, 3, 4, -1}) EXPECT_EQ(ReadTitleItem(index), "error") << index;
  Script("catalogue error");
  EXPECT_EQ(ReadTitleItem(0), "error");
}

TEST_F(RemoteConfigTest, TitleDataSwitchesAreOnOnlyAtOne) {
  VRemoteConfig::ThisRun().playfabConfig = {{"one", "1"}, {"two", "2"}, {"word", "false"}};
  EXPECT_TRUE(VRemoteConfig::PlayfabBoolConfig("one", false));
  EXPECT_FALSE(VRemoteConfig::PlayfabBoolConfig("two", true));
  // "false" is not a number, so the default of true is returned; "2" is one, and counts as off
  // whatever the default.
  EXPECT_TRUE(VRemoteConfig::PlayfabBoolConfig("word", true));
  EXPECT_FALSE(Remote::PlayfabBoolConfig("one", false));
}

TEST_F(RemoteConfigTest, NoKeyOrPasswordIsShipped) {
  for (const auto key :
       {Config::KeystorePass, Config::KeyaliasPass, Config::IRONSOURCE_DEV_KEY, Config::ADJUST_APP_TOKEN}) {
    EXPECT_EQ(key(), "");
  }
  // The loop has already called this getter, so the new value shows that the setting is read at
  // each call.
  Settings::Set("keys.attributionAppToken", "supplied");
  EXPECT_EQ(Config::ADJUST_APP_TOKEN(), "supplied");
}

}  // namespace
}  // namespace pelmora
