/*
 * Checks the SDK's base library on a bare engine: the main-thread queue, routines, stored values,
 * JSON, fetched and shipped files, country codes and properties bound by name. Much of it hangs on
 * the queue: work handed to ThreadUtils waits until RunnerInitializer has made the runner, which
 * takes a first batch at once and further ones frame by frame. The fixture registers the main
 * thread but leaves the runner out, so that tests can look at both sides of that moment. Those
 * that need routines make the queue's runner first and the routine runner after it. Failures are
 * mostly looked for as log lines, since many calls fall back to a default instead of throwing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "sdk/base_lib/base_lib_config.h"
#include "sdk/base_lib/country_code.h"
#include "sdk/base_lib/json_utils.h"
#include "sdk/base_lib/local_storage_utils.h"
#include "sdk/base_lib/log_utils.h"
#include "sdk/base_lib/network_utils.h"
#include "sdk/base_lib/require_property.h"
#include "sdk/base_lib/routine_runner.h"
#include "sdk/base_lib/runtime_initialize.h"
#include "sdk/base_lib/streaming_asset_utils.h"
#include "sdk/base_lib/thread_utils.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace pelmora::sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The base library on a bare engine, as the second start-up phase leaves it.
class SdkBaseLibTest : public EngineTest {
 protected:
  // Leaves the start-up halfway on purpose: settings and main thread are known, but neither runner
  // exists. A test that needs them makes them itself.
  SdkBaseLibTest() {
    settings.InitializeImpl();
    ThreadUtils::MainThreadRegister();
  }
  // Clears the shared instance while settings is still alive; the member is destroyed only after
  // this body.
  ~SdkBaseLibTest() override { BaseLibConfig::SetInstance(nullptr); }

  BaseLibConfig settings;
  LogCapture log;
};

TEST_F(SdkBaseLibTest, TheQueueTakesOneMoreThanItsLimitEachFrame) {
  std::vector<int> ran;
  for (int i = 0; i < 30; ++i) ThreadUtils::RunOnMainThread([&ran, i] { ran.push_back(i); });
  // Although this is the registered thread, the answer is no until the runner exists, so the
  // actions above were queued and not run on the spot.
  EXPECT_FALSE(ThreadUtils::IsOnMainThread());

  ThreadUtils::RunnerInitializer();
  // The runner takes its first batch inside the call, before any frame. With 11 at a time, 30
  // actions go as 11, 11 and 8.
  EXPECT_EQ(ran.size(), 11);
  Step();
  EXPECT_EQ(ran.size(), 22);
  Step();
  EXPECT_EQ(ran.size(), 30);
  EXPECT_EQ(ran.back(), 29);
  EXPECT_TRUE(std::ranges::is_sorted(ran));
}

// Held back by the limit, the first action waits a frame; the immediate ones then follow it in that frame.
TEST_F(SdkBaseLibTest, ImmediateActionsAreNeverHeldBack) {
  std::vector<std::string> ran;
  // Eleven actions fill the first batch exactly, so the one queued next is the first to be held
  // back.
  for (int i = 0; i < 11; ++i) ThreadUtils::RunOnMainThread([&ran] { ran.push_back("early"); });
  ThreadUtils::RunOnMainThread([&ran] { ran.push_back("late"); });
  ThreadUtils::RunOnMainThread([&ran] { ran.push_back("urgent"); }, true);
  ThreadUtils::RunOnMainThread([&ran] { ran.push_back("urgent"); }, true);

  ThreadUtils::RunnerInitializer();
  EXPECT_EQ(ran.size(), 11);
  Step();
  // The urgent ones do not overtake "late", which was queued before them. They share its frame
  // because the limit does not stop them.
  EXPECT_THAT(std::vector(ran.begin() + 11, ran.end()), ElementsAre("late", "urgent", "urgent"));
}

TEST_F(SdkBaseLibTest, AnActionThatThrowsIsLoggedAndTheQueueGoesOn) {
  std::vector<int> ran;
  ThreadUtils::RunOnMainThread([&ran] { ran.push_back(1); });
  // A failure is contained to its own action: the 3 queued behind it still runs in the same batch.
  ThreadUtils::RunOnMainThread([] { throw std::runtime_error("the advert went away"); });
  ThreadUtils::RunOnMainThread([&ran] { ran.push_back(3); });
  ThreadUtils::RunnerInitializer();

  EXPECT_THAT(ran, ElementsAre(1, 3));
  EXPECT_TRUE(log.Has("Thread Catchup Check (Action failed): the advert went away"));
  // The line names the calls that queued it, from the queue up to this test.
  const std::vector<std::string> lines = log.Lines();
  // The search goes by how the line begins, because the message and the trace of calls form one
  // entry that is then examined as a whole.
  const auto failure = std::ranges::find_if(
      lines, [](const std::string& line) { return line.starts_with("Thread Catchup Check (Action failed)"); });
  ASSERT_NE(failure, lines.end());
  // The first frame of the trace. The trace belongs to the place that queued the action, which the
  // runner's own calls could no longer tell.
  EXPECT_THAT(*failure, HasSubstr(" 0# "));
  EXPECT_THAT(*failure, HasSubstr("ThreadUtils::RunOnMainThread"));
  EXPECT_THAT(*failure, HasSubstr("AnActionThatThrowsIsLoggedAndTheQueueGoesOn_Test::TestBody"));
}

TEST_F(SdkBaseLibTest, OnTheMainThreadWorkRunsAtOnceAndFromElsewhereLater) {
  // Without the runner even this thread would not count as the main one, and the action below
  // would be queued.
  ThreadUtils::RunnerInitializer();
  bool ranHere = false;
  ThreadUtils::RunOnMainThread([&ranHere] { ranHere = true; });
  EXPECT_TRUE(ranHere);

  std::atomic<bool> ranThere = false;
  std::thread([&ranThere] {
    EXPECT_FALSE(ThreadUtils::IsOnMainThread());
    // The action refers to a local of the test, not of the thread, so it may run after the thread
    // has ended.
    ThreadUtils::RunOnMainThread([&ranThere] { ranThere = true; });
  }).join();
  // The thread has been joined, so the action is surely queued by now; it still waits for the main
  // thread's next frame.
  EXPECT_FALSE(ranThere);
  Step();
  EXPECT_TRUE(ranThere);
}

// Work that waited for a runner that its run never made goes with that run; the next run's runner does not take it.
TEST(SdkThreadQueue, WorkOfOneRunIsNotTakenInTheNext) {
  int ran = 0;
  // Builds a whole engine run with settings of its own, registers the thread, lets the caller act
  // and steps one frame in which a runner, if there is one, could take queued work.
  const auto oneRun = [](const std::function<void()>& during) {
    RunEngineOnce([&during](Runtime& runtime) {
      BaseLibConfig settings;
      settings.InitializeImpl();
      ThreadUtils::MainThreadRegister();
      during();
      runtime.Step();
    });
  };
  // The first run queues without ever making a runner; the second makes one and queues nothing. A
  // count of 1 would mean that the queue had survived from one run into the next.
  oneRun([&ran] { ThreadUtils::RunOnMainThread([&ran] { ++ran; }); });
  oneRun([] { ThreadUtils::RunnerInitializer(); });
  EXPECT_EQ(ran, 0);
}

// Before the runners exist, a routine is refused with both lines, and its handle is empty.
TEST_F(SdkBaseLibTest, RoutinesNeedBothRunners) {
  // The lambda captures nothing, so the routine does not depend on the closure still being there
  // when it resumes.
  const auto wait = []() -> Routine { co_await Seconds(1); };
  EXPECT_FALSE(RoutineRunner::StartRoutine(wait()).IsRunning());
  // The refusal happened before there was a runner, so its lines are looked for only after the
  // runner has been made and a frame has passed.
  ThreadUtils::RunnerInitializer();
  Step();
  EXPECT_TRUE(log.Has("RoutineRunner is not initialized"));
  EXPECT_TRUE(log.Has("RoutineRunner is not on main thread"));

  // The routine runner comes second, after the queue's own; routines are accepted once both are
  // there.
  RoutineRunner::Initialize();
  bool isDone = false;
  const RoutineHandle handle = RoutineUtils::StartDelayAction([&isDone] { isDone = true; }, 0.5);
  EXPECT_TRUE(handle.IsRunning());
  Pass(0.6);
  EXPECT_TRUE(isDone);
  // Stopping an empty handle, such as a refused start returns, is a line in the log and no error.
  RoutineUtils::StopRoutine({});
  Step();
  EXPECT_TRUE(log.Has("Routine handle is empty"));
}

TEST_F(SdkBaseLibTest, ColourTagsHaveEightDigits) {
  EXPECT_EQ(LogUtils::Color("abc", ColorDefine::Lima), "<color=#81B01EFF>abc</color>");
  // The last two digits are the alpha: FF for the plain colour above, 00 after WithAlpha(0). They
  // are written even when the colour is opaque.
  EXPECT_EQ(LogUtils::Color("x", ColorDefine::DoDen.WithAlpha(0)), "<color=#55000200>x</color>");
}

TEST_F(SdkBaseLibTest, StoredFormsAndChangeHandlers) {
  LocalStorageUtils::SetBool("k", true);
  // A truth value is kept as the integer 1, so reading it as an integer finds it and does not use
  // the default of 5.
  EXPECT_EQ(LocalStorageUtils::GetInt("k", 5), 1);
  LocalStorageUtils::SetInt("k", 2);
  // A stored 2 does not read as true, unlike the usual rule that anything but zero does.
  EXPECT_FALSE(LocalStorageUtils::GetBool("k", false));
  EXPECT_TRUE(LocalStorageUtils::GetBool("absent", true));

  const DateTime when(2027, 3, 3, 12, 30, 15, DateTimeKind::Utc);
  LocalStorageUtils::SetDateTime("when", when);
  // The ticks must match exactly, so the stored form may not round the time or shift it to another
  // zone.
  EXPECT_EQ(LocalStorageUtils::GetDateTime("when").Ticks(), when.Ticks());
  const DateTime fallback(2001, 1, 1);
  ThreadUtils::RunnerInitializer();
  // A key that was never set gives the caller's fallback and leaves a line that says whether the
  // key existed.
  EXPECT_EQ(LocalStorageUtils::GetDateTime("never", fallback), fallback);
  EXPECT_TRUE(log.Has("GetDateTime failed\nIs has key: false\nKey Value: Get Failed"));

  std::vector<int> heard;
  LocalStorageUtils::RegisterOnValueChanged<int>("count", [&heard](const int& value) { heard.push_back(value); });
  LocalStorageUtils::SetInt("count", 7);
  LocalStorageUtils::SetString("count", "seven");
  LocalStorageUtils::DeleteKey("count");
  // The handler is typed for integers but hears any change to its key. The text "seven" and the
  // deletion leave no integer behind, so both arrive as 0, which a handler cannot tell from a real
  // 0.
  EXPECT_THAT(heard, ElementsAre(7, 0, 0));
  EXPECT_FALSE(LocalStorageUtils::HasKey("count"));
}

// Any enumeration is kept as its integer.
TEST_F(SdkBaseLibTest, EnumerationsAreStoredAsIntegers) {
  enum class Kind : uint8_t { First, Second, Third };
  LocalStorageUtils::SetEnum("kind", Kind::Third);
  // Third is the value 2, counted from zero; the narrow underlying type does not change how it is
  // stored.
  EXPECT_EQ(Prefs::GetInt("kind"), 2);
  EXPECT_EQ(LocalStorageUtils::GetEnum("kind", Kind::First), Kind::Third);
  EXPECT_EQ(LocalStorageUtils::GetEnum("other", Kind::Second), Kind::Second);
  // No type is kept with the number. The same 2 read as a country is AX, so two enumerations must
  // not share a key, and reordering one changes what old saves mean.
  EXPECT_EQ(LocalStorageUtils::GetEnum("kind", CountryCode::GLOBAL), CountryCode::AX);
}

// The smallest record the JSON tests need: a plain member, which is written even when empty, and
// an optional one, which is left out when it has no value. A member takes part only if it is named
// in the macro's list.
struct Sample {
  std::string name;
  std::optional<int> count;
  PELMORA_RECORD(name, count)
};

TEST_F(SdkBaseLibTest, JsonLeavesOutNullsAndIgnoresUnknownMembers) {
  EXPECT_EQ(JsonUtils::ToJson(Sample{.name = ""}), R"({"name":""})");
  const auto sample = JsonUtils::FromJson<Sample>(R"({"name": "a", "count": 3, "colour": "red"})");
  EXPECT_EQ(sample.name, "a");
  EXPECT_EQ(sample.count, 3);
  EXPECT_THROW(JsonUtils::FromJson<Sample>("{ not json"), JsonReadError);
  // Valid JSON of the wrong shape fails with the same error as broken text, so a caller has one
  // kind to catch.
  EXPECT_THROW(JsonUtils::FromJson<Sample>("[1, 2]"), JsonReadError);
  // A null counts as a missing member and leaves the default, whereas a value of the wrong type is
  // an error.
  EXPECT_EQ(JsonUtils::FromJson<Sample>(R"({"name": null})").name, "");
}

// Mend: a member of the wrong type, at any depth, is named rather than read as its default.
TEST_F(SdkBaseLibTest, JsonNamesAMemberOfTheWrongType) {
  using Pack = RuntimeInitializeInfo::RuntimeInitializeInfoPack;
  // Pairs a body with the part of the message it must produce. The path leads to the exact place:
  // in the third case the first entry is sound, so the message has to name index 1 and the member
  // inside it.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"name": 5})", "the member name is of the wrong type: it holds a number"},
      {R"({"afterAssembliesLoaded": "all"})", "the member afterAssembliesLoaded is of the wrong type: it holds text"},
      {R"({"beforeSceneLoad": [{"TypeName": "T", "MethodName": "M"}, {"TypeName": "T", "MethodName": {}}]})",
       "the member beforeSceneLoad[1].MethodName is of the wrong type: it holds an object"},
      {R"({"afterSceneLoad": [7]})", "the member afterSceneLoad[0] is of the wrong type: it holds a number"},
  };
  for (const auto& [json, message] : cases) {
    const auto read = [&json] {
      // The first case is read as a Sample and the others as a Pack through the file form, so both
      // ways in are held to the same messages.
      if (json.starts_with(R"({"name")")) return static_cast<void>(JsonUtils::FromJson<Sample>(json));
      static_cast<void>(JsonUtils::FromJsonFile<Pack>(json, "List.inz"));
    };
    EXPECT_THAT(read, testing::ThrowsMessage<JsonReadError>(HasSubstr(message))) << json;
  }
}

// The callback form ends in exactly one of its two actions, whatever the body holds.
TEST_F(SdkBaseLibTest, TheCallbackFetchFailsOnABodyOfAnotherType) {
  const auto fetch = [this](const std::string& body) {
    const std::filesystem::path file = dataFolder / "config.json";
    Files::Write(file, body);
    std::optional<std::string> outcome;
    NetworkUtils::GetConfig<Sample>(
        "file://" + file.string(), [&outcome](Sample sample) { outcome = "success " + sample.name; },
        [&outcome] { outcome = "fail"; });
    // Steps until an action has run, for at most 30 frames. If neither runs, the outcome stays
    // empty and the comparison fails, so the test cannot hang.
    for (int frame = 0; frame < 30 && !outcome; ++frame) Step();
    return outcome;
  };
  EXPECT_EQ(fetch(R"({"name": "remote"})"), "success remote");
  EXPECT_EQ(fetch("[1, 2, 3]"), "fail");
  EXPECT_EQ(fetch("<html>"), "fail");
  // The blocking form has no failure action; it gives a default record, and the caller cannot tell
  // that from a file with an empty name.
  EXPECT_EQ(NetworkUtils::GetConfig<Sample>("file:///nowhere/config.json").name, "");
}

// A value is written as it is when the line is written, under its type's name.
TEST_F(SdkBaseLibTest, ValuesAreLoggedAsTheyAreWhenWritten) {
  Sample sample{.name = "before"};
  // The record is turned into text inside this call. The line itself is looked for only after the
  // runner exists, and it must still say "before" although the name has changed by then.
  LogUtils::Log(sample);
  sample.name = "after";
  LogUtils::LogError("the sample", ToJson(sample), ColorDefine::HoiDo);
  ThreadUtils::RunnerInitializer();
  EXPECT_TRUE(log.Has("Sample\n{\n  \"name\": \"before\"\n}"));
  EXPECT_TRUE(log.Has("<color=#F1393DFF>the sample</color>\n{\n  \"name\": \"after\"\n}"));
}

TEST_F(SdkBaseLibTest, TheTaskFetchAndTheFrameSteppedReadGiveTheRecord) {
  const std::filesystem::path file = dataFolder / "config.json";
  Files::Write(file, R"({"name": "remote"})");
  // The future is waited for right here without a frame being stepped, so the fetch must not
  // depend on the main thread moving on.
  EXPECT_EQ(NetworkUtils::GetConfigAsync<Sample>("file://" + file.string()).get().name, "remote");
  EXPECT_EQ(NetworkUtils::GetConfigAsync<Sample>("file:///nowhere/config.json").get().name, "");

  // The read below is a routine and needs both runners; the fetches above needed neither.
  ThreadUtils::RunnerInitializer();
  RoutineRunner::Initialize();
  std::vector<float> progress;
  std::optional<std::string> read;
  RoutineUtils::StartRoutine(JsonUtils::DeserializeFakeAsync<Sample>(
      file.string(), [&progress](float value) { progress.push_back(value); },
      [&read](Sample sample) { read = sample.name; }));
  Pass(1);
  // Asserted, since the checks on the progress mean nothing if the read never finished.
  ASSERT_EQ(read, "remote");
  ASSERT_GE(progress.size(), 2);
  EXPECT_EQ(progress.back(), 1);
  // The progress may repeat a value but never falls, and it ends at exactly 1.
  EXPECT_TRUE(std::ranges::is_sorted(progress));

  bool isCompleted = false;
  RoutineUtils::StartRoutine(JsonUtils::DeserializeFakeAsync<Sample>((dataFolder / "missing.json").string(), {},
                                                                     [&isCompleted](Sample) { isCompleted = true; }));
  Pass(1);
  // A missing file never reaches the completion action, not even with a default record, so a
  // caller must not wait for it alone. The empty progress action is accepted.
  EXPECT_FALSE(isCompleted);
}

TEST_F(SdkBaseLibTest, ACopyIsReadWithoutFetchingOnlyWhenTheCacheIsUsed) {
  // Reading without the cache also leaves a copy in the persistent folder, which the next line
  // overwrites to make the two sources distinguishable.
  EXPECT_EQ(StreamingAssetUtils::ReadAllText("RuntimeInitializeInfos.inz", false).front(), '{');
  Files::Write(PathUtils::GetPersistentDataFullPath("RuntimeInitializeInfos.inz"), "kept");
  EXPECT_EQ(StreamingAssetUtils::ReadAllTextAsync("RuntimeInitializeInfos.inz", true).get(), "kept");
  // Without the cache the shipped file is fetched again and the altered copy is not used.
  EXPECT_NE(StreamingAssetUtils::ReadAllText("RuntimeInitializeInfos.inz", false), "kept");
  // A name that climbs out of the folder is refused before anything is read.
  EXPECT_THROW(StreamingAssetUtils::ReadAllText("../settings.json", false), std::invalid_argument);
}

// Mend: a link planted in the copy's place, or in its folder's, is replaced; what it points at is never written or
// read.
TEST_F(SdkBaseLibTest, ALinkInTheCopysPlaceIsReplacedNeverFollowed) {
  namespace fs = std::filesystem;
  const std::string name = "RuntimeInitializeInfos.inz";
  const fs::path copy = PathUtils::GetPersistentDataFullPath(name);
  const fs::path outside = dataFolder / "elsewhere.txt";
  // Read before any link is planted, as the text that later reads are compared with.
  const std::string shipped = StreamingAssetUtils::ReadAllText(name, false);
  for (const bool isUseCache : {false, true}) {
    SCOPED_TRACE(isUseCache);
    // Written anew in each round, so that damage done in the first could not be mistaken for the
    // second's.
    Files::Write(outside, "the player's own");
    fs::remove(copy);
    fs::create_symlink(outside, copy);
    EXPECT_EQ(StreamingAssetUtils::ReadAllText(name, isUseCache), shipped);
    EXPECT_EQ(Files::Read(outside), "the player's own");
    EXPECT_FALSE(fs::is_symlink(copy));
  }
  TempFolder elsewhere;
  // The second half plants the link one level higher: the folder of the copies now points
  // elsewhere. An empty target shows that no copy was written through it.
  fs::remove_all(copy.parent_path());
  fs::create_directory_symlink(elsewhere.Path(), copy.parent_path());
  EXPECT_EQ(StreamingAssetUtils::ReadAllText(name, false), shipped);
  EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
  EXPECT_FALSE(fs::is_symlink(copy.parent_path()));
  EXPECT_TRUE(log.Has("A link stood in the place of"));
}

// Mend: a shipped file that is missing says which file and why; a copy that cannot be kept, in a data folder that
// cannot be written or on a full disk, is a line in the log, and the shipped file is read in its place.
TEST_F(SdkBaseLibTest, AReadThatFailsSaysWhichFileAndWhy) {
  // Gives the message of the failure, or an empty text if the read succeeds, which the expected
  // pattern would not match.
  const auto failure = [](const std::string& name) {
    try {
      StreamingAssetUtils::ReadAllText(name, false);
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_THAT(failure("Nothing.inz"),
              testing::MatchesRegex("Cannot read the shipped file .*data/sdk/Nothing.inz: No such file or directory"));
  const std::string name = "RuntimeInitializeInfos.inz";
  const std::string shipped = StreamingAssetUtils::ReadAllText(name, false);
  const std::filesystem::path folder = PathUtils::GetPersistentDataFullPath(name).parent_path();
  // A file where the copies' folder goes.
  std::filesystem::remove_all(folder);
  // With a plain file in the folder's place no copy can be created, which fails for any user,
  // whereas removed permissions would not stop one with full rights.
  Files::Write(folder, "not a folder");
  // Both ways of reading must still give the shipped text: the copy is a convenience and its loss
  // must not fail the read.
  for (const bool isUseCache : {false, true}) EXPECT_EQ(StreamingAssetUtils::ReadAllText(name, isUseCache), shipped);
  EXPECT_TRUE(log.Has("Cannot write the copy " + (folder / name).string() + ": Not a directory; the shipped file"));
  // Clears the obstacle, so that the next failure comes from the disk alone.
  std::filesystem::remove(folder);
  {
    // Confined to this block, so that the limit is lifted before the log is checked.
    const FullDisk full;
    EXPECT_EQ(StreamingAssetUtils::ReadAllText(name, false), shipped);
  }
  EXPECT_TRUE(log.Has("File too large; the shipped file is read in its place"));
  // The fall-back works, so the line must not be logged as an error.
  EXPECT_FALSE(log.Has("Error: Cannot write the copy"));
}

TEST(SdkCountryCodeTest, TheSdksOwnTableInItsOwnOrder) {
  const std::vector<std::pair<CountryCode, std::string_view>> expected{
      {CountryCode::GLOBAL, "Global"}, {CountryCode::AF, "Afghanistan"}, {CountryCode::AX, "Åland Islands"},
      {CountryCode::AL, "Albania"},    {CountryCode::DZ, "Algeria"},     {CountryCode::ZM, "Zambia"},
      {CountryCode::ZW, "Zimbabwe"}};
  for (const auto& [code, name] : expected) EXPECT_EQ(CountryCodeDescription(code), name);
  // The numbers matter as much as the names, because enumerations are stored as integers: a
  // country put in the middle would shift those behind it and change the meaning of stored values.
  EXPECT_EQ(static_cast<int>(CountryCode::AX), 2);
  EXPECT_EQ(static_cast<int>(CountryCode::ZW), 249);
  EXPECT_EQ(static_cast<int>(CountryCode::CV), static_cast<int>(CountryCode::BI) + 1);
  EXPECT_EQ(static_cast<int>(CountryCode::KH), static_cast<int>(CountryCode::CV) + 1);
  EXPECT_EQ(ParseCountryCode("vn"), CountryCode::VN);
  // Text that is no code gives an empty result, not GLOBAL; choosing a default is left to the
  // caller.
  EXPECT_EQ(ParseCountryCode("NONE"), std::nullopt);
  EXPECT_EQ(ParseCountryCode(""), std::nullopt);
}

// Bindings to stand-in properties: typed reads are live, and each misuse fails as its own error.
class SdkBindingTest : public SdkBaseLibTest {
 protected:
  // The properties read and write the fixture's own fields, so a test can change them behind the
  // binding's back. Country has no setter, which makes it read-only. The names must be registered
  // before Initialize looks them up, and Extra leads to the same property as CurrentLevel.
  SdkBindingTest() {
    NameRegistry::AddProperty<int32_t>(
        "Game", "Profile", "Level", [this] { return level; }, [this](const int32_t& value) { level = value; });
    NameRegistry::AddProperty<std::string>("Game", "Profile", "Country", [this] { return country; });
    RequirePropertyAttribute::Initialize({{"CurrentLevel", {"Game", "Profile", "Level"}},
                                          {"Country", {"Game", "Profile", "Country"}},
                                          {"Extra", {"Game", "Profile", "Level"}}});
  }

  int32_t level = 4;
  std::string country;
};

TEST_F(SdkBindingTest, ReadsAreLiveAndANinthNameLoadsLikeTheOthers) {
  EXPECT_EQ(CurrentLevelAttribute::Value(), 4);
  // Changes the field directly: a binding that had kept the value it first read would still say 4.
  level = 5;
  EXPECT_EQ(CurrentLevelAttribute::Value(), 5);
  EXPECT_EQ(RequirePropertyAttribute::GetIntValue("Extra"), 5);
  CurrentLevelAttribute::SetValue(9);
  EXPECT_EQ(level, 9);
  // The line was written when the binding was made, so it holds 4 although the level is 9 by now.
  EXPECT_TRUE(log.Has("Require Property Initialized: Profile.Level| 4"));
}

TEST_F(SdkBindingTest, CountryNamesAnyCaseAndAnythingElseIsGlobal) {
  for (const auto& [stored, code] : std::vector<std::pair<std::string, CountryCode>>{{"VN", CountryCode::VN},
                                                                                     {"vn", CountryCode::VN},
                                                                                     {"", CountryCode::GLOBAL},
                                                                                     {"NONE", CountryCode::GLOBAL}}) {
    // Lower case finds the same country, while empty text and an unknown code both become GLOBAL
    // instead of an error.
    country = stored;
    EXPECT_EQ(CountryAttribute::CountryCode(), code) << stored;
  }
}

// Numbers and truth values convert into each other and into text; text converts only when it reads as the kind.
TEST_F(SdkBindingTest, ValuesConvertAsFarAsTheyRead) {
  EXPECT_EQ(RequirePropertyAttribute::GetStringValue("CurrentLevel"), "4");
  // Any number but zero should read as true in such a conversion; here it is 4.
  EXPECT_TRUE(RequirePropertyAttribute::GetBoolValue("CurrentLevel"));
  EXPECT_EQ(RequirePropertyAttribute::GetFloatValue("CurrentLevel"), 4.f);
  country = "12";
  EXPECT_EQ(RequirePropertyAttribute::GetIntValue("Country"), 12);
  country = "TRUE";
  EXPECT_TRUE(RequirePropertyAttribute::GetBoolValue("Country"));
  country = "VN";
  // "VN" reads neither as a number nor as a truth value, and the conversion throws instead of
  // giving 0 or false, which could pass for a real setting.
  EXPECT_THROW(RequirePropertyAttribute::GetIntValue("Country"), ConversionError);
  EXPECT_THROW(RequirePropertyAttribute::GetBoolValue("Country"), ConversionError);
  EXPECT_THROW(RequirePropertyAttribute::GetFloatValue("Country"), ConversionError);
}

TEST_F(SdkBindingTest, MisusesFailAsTheirOwnErrors) {
  // A name that was never bound. Since std::out_of_range is itself a std::logic_error, code that
  // tells this case from the read-only one below has to catch it first.
  EXPECT_THROW(RequirePropertyAttribute::GetIntValue("Stars"), std::out_of_range);
  EXPECT_THROW(CountryAttribute::SetValue("VN"), std::logic_error);
  // Reading converts but writing does not: "3" would read as a number, yet it is refused because
  // the property holds an integer.
  EXPECT_THROW(RequirePropertyAttribute::SetStringValue("CurrentLevel", "3"), std::bad_variant_access);
  const RequirePropertyInfo missing{"Game", "Profile", "Stars"};
  // A property that does not exist is reported when the binding is made, with both the property
  // and its type named, and not at the first read.
  EXPECT_THAT([&missing] { missing.Initialize(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("Property Stars not found in type Profile")));
}

}  // namespace
}  // namespace pelmora::sdk
