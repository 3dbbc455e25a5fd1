#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "drive/player.h"
#include "engine/core/contain.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/system/settings.h"
#include "sdk/ads/base_ads_integration.h"
#include "sdk/analytics/sdk_analytics.h"
#include "sdk/base_lib/require_property.h"
#include "sdk/base_lib/runtime_initialize.h"
#include "sdk/base_lib/thread_utils.h"
#include "sdk/vexlo_sdk_config.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The game from its very first phase, on a data folder and, if need be, shipped SDK files that the test prepares first.
class SdkStartTest : public testing::Test {
 protected:
  ~SdkStartTest() override {
    player.reset();
    if (shippedRoot) Assets::SetRoot(*shippedRoot);
  }

  // Lays the shipped assets into a folder of the test's own, where the SDK's files can be changed.
  void ShipSdkFile(const std::string& name, const std::string& text) {
    if (!shippedRoot) {
      shippedRoot = Assets::Root();
      for (const fs::directory_entry& entry : fs::directory_iterator(*shippedRoot)) {
        if (entry.path().filename() != "data") fs::create_symlink(entry, assets / entry.path().filename());
      }
      fs::create_directory(assets / "data");
      for (const fs::directory_entry& entry : fs::directory_iterator(*shippedRoot / "data")) {
        if (entry.path().filename() != "sdk") fs::create_symlink(entry, assets / "data" / entry.path().filename());
      }
      fs::copy(*shippedRoot / "data/sdk", assets / "data/sdk");
      Assets::SetRoot(assets.Path());
    }
    std::ofstream(assets / "data/sdk" / name) << text;
  }

  void PutCopy(const std::string& name, const std::string& text) { Files::Write(data / "sdk" / name, text); }
  std::string Copy(const std::string& name) const { return Files::Read(data / "sdk" / name).value_or(""); }
  static std::string Shipped(const std::string& name) { return Assets::ReadText("data/sdk/" + name).value_or(""); }

  // Makes the engine and runs the first phase, then starts the game, which runs the other two in its first frame.
  void Boot() {
    player.emplace(drive::PlayerOptions::Repeatable(data.Path()));
    player->BeginStartUp();
    firstPhaseFailures = TakeContainedFailures();
    player->Start();
  }

  // Quits, which stores the saves, and starts again on the same data folder.
  void Restart() {
    player.reset();
    Boot();
  }

  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const std::string& line : log.Lines()) {
      if (line.starts_with("Runtime Initialized: ")) calls.push_back(line.substr(21));
    }
    return calls;
  }

  LogCapture log;
  TempFolder data;
  TempFolder assets;
  std::optional<fs::path> shippedRoot;
  std::optional<drive::Player> player;
  std::vector<std::string> firstPhaseFailures;
};

TEST_F(SdkStartTest, JunkCopiesAreReplacedAndEveryEntryRunsInOrder) {
  PutCopy("RuntimeInitializeInfos.inz", "{ not json");
  PutCopy("RequirePropertyInitiliazer.inz", "\x01\x02 junk");

  Boot();

  EXPECT_THAT(firstPhaseFailures, testing::IsEmpty());
  EXPECT_EQ(Copy("RuntimeInitializeInfos.inz"), Shipped("RuntimeInitializeInfos.inz"));
  EXPECT_EQ(Copy("RequirePropertyInitiliazer.inz"), Shipped("RequirePropertyInitiliazer.inz"));
  EXPECT_TRUE(log.Has("All Initializer: 8"));
  EXPECT_THAT(Calls(),
              ElementsAre("VexloSDK.Core.BaseLib.Utils.ThreadUtils.MainThreadRegister",
                          "VexloSDK.Core.VexloSDKConfig.Initialize",
                          "VexloSDK.Core.BaseLib.Initializer.Initializer_RequireProperty.Initializer",
                          "VexloSDK.Core.Analytics.AnalyticsController.InitializeLogEventTallywick",
                          "VexloSDK.Core.BaseLib.Utils.ThreadUtils.RunnerInitializer",
                          "VexloSDK.Core.BaseLib.RoutineRunner.Initialize", "VexloSDK.BaseLib.AdsDatabase.Initialize",
                          "VexloSDK.Core.Ads.AdsController.Initialize"));
  EXPECT_EQ(sdk::RequirePropertyAttribute::PropertyInfos().size(), 8);
  ASSERT_NE(sdk::BaseLibConfig::Instance(), nullptr);
  EXPECT_EQ(sdk::BaseLibConfig::Instance()->threadCatchUpSingleFrameCommand, 10);
  EXPECT_NE(sdk::MaxConfig::Instance(), nullptr);
  EXPECT_EQ(sdk::MaxConfig::Instance()->SDKKey(), "");
  EXPECT_TRUE(sdk::ThreadUtils::IsOnMainThread());
}

// Copies damaged in any way, or a folder where a copy goes, are replaced by the shipped lists, and every entry runs.
TEST_F(SdkStartTest, EveryKindOfDamageInTheCopiesIsReplaced) {
  const std::string damage[] = {"",
                                "null",
                                "[]",
                                "{}",
                                R"({"runtimeInitializeInfos": 5, "requireProperties": "x"})",
                                std::string(1 << 16, '['),
                                std::string("\xff\xfe\x00\x01", 4)};
  const std::string lists[] = {"RuntimeInitializeInfos.inz", "RequirePropertyInitiliazer.inz"};
  for (const std::string& text : damage) {
    SCOPED_TRACE(text.substr(0, 40));
    for (const std::string& list : lists) PutCopy(list, text);
    const int ranBefore = log.Count("All Initializer: 8");
    Restart();
    EXPECT_THAT(firstPhaseFailures, testing::IsEmpty());
    for (const std::string& list : lists) EXPECT_EQ(Copy(list), Shipped(list));
    EXPECT_EQ(log.Count("All Initializer: 8"), ranBefore + 1);
  }
  for (const std::string& list : lists) {
    fs::remove(data / "sdk" / list);
    fs::create_directories(data / "sdk" / list / "inner");
  }
  Restart();
  EXPECT_THAT(firstPhaseFailures, testing::IsEmpty());
  for (const std::string& list : lists) EXPECT_EQ(Copy(list), Shipped(list));
}

// A shipped list that does not read stops the first phase with a line that says which, and the game still plays.
TEST_F(SdkStartTest, AShippedListThatDoesNotReadIsNamedAndTheGamePlaysOn) {
  for (const std::string& list : {"RuntimeInitializeInfos.inz", "RequirePropertyInitiliazer.inz"}) {
    SCOPED_TRACE(list);
    ShipSdkFile(list, "{ not json");
    Restart();
    EXPECT_TRUE(std::ranges::any_of(firstPhaseFailures, [&](const std::string& line) {
      return line.find(list.substr(0, list.find('.'))) != std::string::npos;
    })) << testing::PrintToString(firstPhaseFailures);
    player->Run("config sugget_buyer_config {}");
    player->Run("level 7");
    player->Run("until state Playing");
    EXPECT_THAT(TakeContainedFailures(), testing::IsEmpty());
    ShipSdkFile(list, Files::Read(*shippedRoot / "data/sdk" / list).value_or(""));
  }
}

// The bindings are read while no scene exists: the segment's values are the fall-backs, and the id is not known yet.
TEST_F(SdkStartTest, BindingsAnswerInTheFirstPhaseAndStayLive) {
  Boot();
  Prefs::SetString("country_code", "vn");
  Restart();

  EXPECT_TRUE(log.Has("Require Property Initialized: AdsSegmentData.InterstitialsAds._miniumInterval| 90"));
  EXPECT_TRUE(log.Has("Require Property Initialized: AdsSegmentData.InterstitialsAds._minimumLevel| 2"));
  EXPECT_TRUE(log.Has("Require Property Initialized: VUtils.deviceId| \n") ||
              log.Has("Require Property Initialized: VUtils.deviceId| "));
  EXPECT_TRUE(log.Has("Init Require Property"));
  EXPECT_EQ(sdk::CountryAttribute::CountryCode(), sdk::CountryCode::VN);

  player->Run("config sugget_buyer_config {}");
  player->Run("level 7");
  EXPECT_EQ(sdk::CurrentLevelAttribute::Value(), 7);
  EXPECT_EQ(sdk::CurrentLevelModeAttribute::Value(), "Normal");
}

// Mend: what the driver stores before the first start is there when the first phase reads it.
TEST_F(SdkStartTest, APreferenceStoredBeforeTheStartIsReadByTheFirstPhase) {
  player.emplace(drive::PlayerOptions::Repeatable(data.Path()));
  player->Run("pref CURRENT_LEVEL int 12");
  player->Run("start");
  EXPECT_TRUE(log.Has("Require Property Initialized: UseProfile.CurrentLevel| 12"));
}

// The counter of this run starts again; the count of the day is never cleared.
TEST_F(SdkStartTest, EachStartClearsTheCountOfThisRunOnly) {
  Boot();
  Prefs::SetInt("number_ads_this_session", 3);
  Prefs::SetInt("number_ads_today", 5);
  Restart();
  EXPECT_EQ(sdk::AdsDatabase::NumberAdsThisSession(), 0);
  EXPECT_EQ(sdk::AdsDatabase::NumberAdsToday(), 5);
}

// Mend: the first phase asks for the attribution report before the routine runner exists; it is sent once the runner
// does, to the stand-in, with no error, and only once across starts.
TEST_F(SdkStartTest, TheAttributionReportIsSentOnceTheRunnerExists) {
  Boot();
  player->Wait(2);
  EXPECT_FALSE(log.Has("RoutineRunner is not"));
  EXPECT_EQ(log.Count("QXAttribution CallAppOpen: success"), 1);
  EXPECT_EQ(Prefs::GetInt(sdk::FirebaseLog::FirstOpenKey), 1);
  Restart();
  player->Wait(2);
  EXPECT_EQ(log.Count("QXAttribution CallAppOpen: success"), 1);
}

// A report that fails counts one try of five; the last try ends them.
TEST_F(SdkStartTest, AFailedAttributionReportCountsATry) {
  Settings::Set("sdk.attributionUrl", "file:///nowhere");
  Boot();
  player->Wait(2);
  EXPECT_EQ(log.Count("QXAttribution CallAppOpen: Failed\nProtocolError"), 1);
  EXPECT_EQ(Prefs::GetInt(sdk::FirebaseLog::FirstOpenKey), 0);
  Settings::Set("sdk.attributionUrl", "file://{assets}/static/attribution");
}

// Mend: a list whose member is of the wrong type, or whose entry lacks a name, says which file, entry and member.
TEST_F(SdkStartTest, AListThatDoesNotReadNamesTheEntryAndTheMember) {
  const std::string entry = R"({"AssemblyName": "VexloSDK.Core.BaseLib",
                                "TypeName": "VexloSDK.Core.BaseLib.Utils.ThreadUtils", "MethodName": "MainThreadRegister"})";
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"RuntimeInitializeInfos.inz", R"({"afterAssembliesLoaded": {"first": 1}})",
       "RuntimeInitializeInfos.inz: the member afterAssembliesLoaded is of the wrong type: it holds an object"},
      {"RuntimeInitializeInfos.inz",
       R"({"afterAssembliesLoaded": [)" + entry +
           R"(, {"TypeName": "VexloSDK.Core.VexloSDKConfig", "MethodName": 9}]})",
       "the member afterAssembliesLoaded[1].MethodName is of the wrong type: it holds a number"},
      {"RuntimeInitializeInfos.inz",
       R"({"afterAssembliesLoaded": [)" + entry + R"(, {"AssemblyName": "VexloSDK.Core", "TypeName": "T"}]})",
       "RuntimeInitializeInfos.inz, afterAssembliesLoaded[1]: the entry has no MethodName"},
      {"RequirePropertyInitiliazer.inz",
       R"({"CurrentLevel": {"AssemblyName": "Pelmora", "TypeName": "UseProfile", "PropertyName": ["CurrentLevel"]}})",
       "RequirePropertyInitiliazer.inz, entry CurrentLevel: the member PropertyName is of the wrong type: it holds a "
       "list"},
      {"RequirePropertyInitiliazer.inz", R"({"CurrentLevel": {"AssemblyName": "Pelmora", "TypeName": "UseProfile"}})",
       "RequirePropertyInitiliazer.inz, entry CurrentLevel: the entry has no PropertyName"},
  };
  for (const auto& [list, text, message] : cases) {
    SCOPED_TRACE(text);
    ShipSdkFile(list, text);
    Restart();
    EXPECT_THAT(firstPhaseFailures, ElementsAre(HasSubstr(message)));
    ShipSdkFile(list, Files::Read(*shippedRoot / "data/sdk" / list).value_or(""));
  }
}

TEST_F(SdkStartTest, AnEntryThatNamesNothingEndsItsPhaseAndTheGamePlaysOn) {
  ShipSdkFile("RuntimeInitializeInfos.inz", R"({
    "afterAssembliesLoaded": [
      {"AssemblyName": "VexloSDK.Core.BaseLib", "TypeName": "VexloSDK.Core.BaseLib.Utils.ThreadUtils",
       "MethodName": "MainThreadRegister", "Order": -11000},
      {"AssemblyName": "VexloSDK.Core", "TypeName": "VexloSDK.Core.Nowhere", "MethodName": "Initialize"},
      {"AssemblyName": "VexloSDK.Core", "TypeName": "VexloSDK.Core.VexloSDKConfig", "MethodName": "Initialize"}
    ],
    "beforeSceneLoad": [
      {"AssemblyName": "VexloSDK.Core.BaseLib", "TypeName": "VexloSDK.Core.BaseLib.RoutineRunner",
       "MethodName": "Initialize"},
      {"AssemblyName": "VexloSDK.MediationIntegration.BaseLib", "TypeName": "VexloSDK.BaseLib.AdsDatabase",
       "MethodName": "Initialize"}
    ]
  })");
  Boot();
  Prefs::SetInt("number_ads_this_session", 2);
  Restart();

  EXPECT_THAT(firstPhaseFailures, ElementsAre(HasSubstr("Method Initialize not found in type VexloSDK.Core.Nowhere")));
  EXPECT_TRUE(log.Has("All Initializer: 5"));
  EXPECT_EQ(sdk::BaseLibConfig::Instance(), nullptr);
  // The later phase still runs its own entries, in file order.
  EXPECT_EQ(sdk::AdsDatabase::NumberAdsThisSession(), 0);
  EXPECT_EQ(Calls().back(), "VexloSDK.BaseLib.AdsDatabase.Initialize");
  player->Run("until scene GamePlay");
}

TEST_F(SdkStartTest, ABindingThatNamesNothingStopsTheFirstPhase) {
  ShipSdkFile("RequirePropertyInitiliazer.inz", R"({
    "CurrentLevel": {"AssemblyName": "Pelmora", "TypeName": "UseProfile", "PropertyName": "CurrentLevel"},
    "Stars": {"AssemblyName": "Pelmora", "TypeName": "UseProfile", "PropertyName": "Stars"},
    "GdprValue": {"AssemblyName": "Pelmora", "TypeName": "UseProfile", "PropertyName": "GDPRContentValue"}
  })");
  Boot();

  EXPECT_THAT(firstPhaseFailures, ElementsAre(HasSubstr("Property Stars not found in type UseProfile")));
  EXPECT_EQ(sdk::RequirePropertyAttribute::PropertyInfos().size(), 1);
  EXPECT_FALSE(log.Has("Init Require Property"));
  // The level-event hooks after it were never added.
  EXPECT_FALSE(log.Has("InitializeLogEventTallywick"));
  EXPECT_THROW(sdk::GdprValueAttribute::Value(), std::out_of_range);
  player->Run("until scene GamePlay");
}

// A list with no entries, or a settings file that lacks one of its objects.
TEST_F(SdkStartTest, AnEmptyListCallsNothing) {
  ShipSdkFile("RuntimeInitializeInfos.inz", "{}");
  Boot();
  EXPECT_TRUE(log.Has("All Initializer: 0"));
  EXPECT_TRUE(log.Has("After Asm Initialize\nCount: 0"));
  EXPECT_TRUE(log.Has("Before Scene Initialize\nCount: 0"));
  EXPECT_TRUE(log.Has("After Scene Initialize\nCount: 0"));
  EXPECT_THAT(Calls(), testing::IsEmpty());
}

TEST_F(SdkStartTest, AMissingSettingsObjectStopsThoseAfterIt) {
  ShipSdkFile("VexloSDKConfig.json", R"({"baseLibConfig": {"threadCatchUpSingleFrameCommand": 3}, "baseAdsConfig": null,
                                        "adMobConfig": {}, "maxConfig": {}})");
  Boot();
  ASSERT_THAT(firstPhaseFailures, ElementsAre(HasSubstr("Config is null| ")));
  EXPECT_THAT(firstPhaseFailures.front(), HasSubstr("BaseAdsConfig"));
  ASSERT_NE(sdk::BaseLibConfig::Instance(), nullptr);
  EXPECT_EQ(sdk::BaseLibConfig::Instance()->threadCatchUpSingleFrameCommand, 3);
  EXPECT_EQ(sdk::MaxConfig::Instance(), nullptr);
  EXPECT_TRUE(sdk::RequirePropertyAttribute::PropertyInfos().empty());
}

}  // namespace
}  // namespace pelmora
