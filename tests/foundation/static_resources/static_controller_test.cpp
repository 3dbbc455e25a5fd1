/*
 * Tests downloading, loading, locking and sweeping of resource files against a local server. Each
 * callback adds a letter to one string, S for success, E for error and c for the third callback,
 * so a test checks order and number together. Requests are answered while frames are stepped, and
 * files land in the Static folder under the test's data folder.
 */
#include "foundation/static_resources/static_controller.h"

#include <zip.h>

#include <atomic>

#include "engine/storage/files.h"
#include "engine/storage/zip.h"
#include "engine/system/settings.h"
#include "foundation/static_resources/basic_garbage_collector.h"
#include "foundation/static_resources/resource_folder.h"
#include "support/drain_until.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace pelmora {
namespace {

using namespace std::chrono_literals;

// The number makes distinct types of the same content, so a bundle loaded as one kind can be asked
// for as another.
template <int Kind>
struct Tale {
  static std::shared_ptr<const Tale> FromBundle(const Zip&) { return std::make_shared<Tale>(); }
};

class StaticControllerTest : public EngineTest {
 protected:
  StaticControllerTest() {
    // The address must be set before the controller starts.
    Settings::Set("staticContent.url", server.Url("/"));
    StaticController::InitInstant();
  }

  Action Note(char letter) {
    return {Owner::Forever(), [this, letter] { heard += letter; }};
  }
  void Download(const std::string& id) { StaticController::DownloadResource(id, Note('S'), Note('E'), Note('c')); }
  template <class T = Tale<0>>
  void Load(const std::string& id) {
    StaticController::LoadAssetBundle<T>(id, {Owner::Forever(), Note('S')}, Note('E'), Note('c'));
  }
  // Frames of no length, so that a slow machine never wakes the watchdog.
  bool RunUntil(auto condition) {
    return DrainUntil([&] {
      runtime.Step(0);
      return condition();
    });
  }
  // Returns what was heard even if the wait fails, so the comparison shows the letters that did
  // come, and empties the string for the next check.
  std::string Hear(size_t letters) {
    RunUntil([&] { return heard.size() >= letters; });
    return std::exchange(heard, {});
  }
  // Also leaves made.zip on disk, which a test reads again for the whole bundle. The last argument
  // of zip_source_buffer is 0 because the text is a literal that the library must not free.
  std::string Bundle() const {
    zip_t* const archive = zip_open((dataFolder / "made.zip").c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "tale", zip_source_buffer(archive, "once", 4, 0), 0);
    zip_close(archive);
    return *Files::Read(dataFolder / "made.zip");
  }

  std::string heard;
  std::atomic<int> bytesAllowed = 0;
  LoopbackServer server;
};

TEST_F(StaticControllerTest, CallersShareADownloadAndFailuresLeaveNoFile) {
  server.Serve("/zarnel/android/good", "body");
  server.Serve("/zarnel/android/bad", "sorry", 500);
  Download("good");
  Download("good");
  EXPECT_EQ(Hear(4), "ccSS");
  EXPECT_EQ(Files::Read(dataFolder / "Static/good"), "body");

  // The file exists one folder above Static, so the id with dots would find it if ids were used as
  // paths. Ids with a separator and the empty id fail just like a server error.
  Files::Write(dataFolder / "secret", "x");
  for (const char* id : {"bad", "../secret", "a/b", ""}) {
    Download(id);
    EXPECT_EQ(Hear(2), "cE") << id;
  }
  EXPECT_EQ(Files::List(dataFolder / "Static").size(), 1);
}

TEST_F(StaticControllerTest, ASteadyTrickleGoesOnButSilenceIsGivenUp) {
  server.Routes().Get("/zarnel/android/slow", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(10, "text/plain", [this](size_t sent, size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(1ms);
      // Returning true without writing keeps the connection open but silent. The count is atomic
      // because the server calls this from a thread of its own.
      return std::cmp_greater_equal(sent, bytesAllowed.load()) || sink.write("x", 1);
    });
  });
  float progress = 0;
  StaticController::DownloadResource("slow", Note('S'), Note('E'), {},
                                     {Owner::Forever(), [&](float p) { progress = p; }});
  // Four bytes, each followed by 2.5 seconds, take ten seconds in all, longer than the silence of
  // 7 that ends the download below. The limit thus runs from the last byte and not from the start.
  while (++bytesAllowed < 5) {
    ASSERT_TRUE(RunUntil([&] { return std::lround(progress * 10) == bytesAllowed; }));
    EXPECT_FALSE(StaticController::IsResourceExist("slow"));
    Pass(2.5);
  }
  bytesAllowed = 0;
  EXPECT_EQ(heard, "");
  Pass(7);
  EXPECT_EQ(Hear(1), "E");
  EXPECT_THAT(Files::List(dataFolder / "Static"), testing::IsEmpty());
}

TEST_F(StaticControllerTest, ADamagedBundleIsFetchedAgainAndTheWrongTypeIsAnError) {
  server.Serve("/zarnel/android/torn", Bundle().substr(0, 40));
  server.Serve("/zarnel/android/tale", *Files::Read(dataFolder / "made.zip"));
  Load("torn");
  EXPECT_EQ(Hear(2), "cE");
  EXPECT_FALSE(StaticController::IsResourceExist("torn"));

  // The damaged local file costs one error and is discarded, so the next load fetches the bundle
  // from the server. After that the answers come within the call, without a frame, and the other
  // type gets an error.
  Files::Write(dataFolder / "Static/tale", "junk");
  Load("tale");
  EXPECT_EQ(Hear(2), "cE");
  Load("tale");
  EXPECT_EQ(Hear(2), "cS");
  Load("tale");
  Load<Tale<1>>("tale");
  EXPECT_EQ(heard, "cScE");
}

// Force overrides the lock for the file only; the lock belongs to whoever took it and has to
// outlive the deletion.
TEST_F(StaticControllerTest, AForcedDeleteLeavesAnothersLock) {
  Files::Write(dataFolder / "Static/held", "x");
  StaticController::LockResource("held");
  StaticController::DeleteResource("held");
  Step();
  EXPECT_TRUE(StaticController::IsResourceExist("held"));
  StaticController::DeleteResource("held", /*isForceLock=*/true);
  Step();
  EXPECT_FALSE(StaticController::IsResourceExist("held"));
  EXPECT_TRUE(StaticController::IsResourceLock("held"));
}

TEST_F(StaticControllerTest, TheCleanerTakesOnlyOldFilesThatNobodyKeeps) {
  const auto folder = std::make_shared<ResourceFolder>(dataFolder / "swept");
  for (const char* id : {"a.b", "default", "locked"}) Files::Write(folder->PathOf(id), "x");
  // Marking "a" as a default must not protect "a.b", which is a different id.
  folder->SetDefault("a", true);
  folder->SetDefault("default", true);
  folder->TryLock("locked");
  // The files are new, so the sweep is told a later time instead. At 47 hours all three stay; at
  // 49 only the default and the locked one do.
  for (const auto& [age, left] : {std::pair(47h, 3u), {49h, 2u}}) {
    BasicGarbageCollector(folder).Sweep(std::chrono::system_clock::now() + age);
    Step();
    EXPECT_EQ(Files::List(folder->Home()).size(), left);
  }
  EXPECT_FALSE(Files::Exists(folder->PathOf("a.b")));
}

}  // namespace

}  // namespace pelmora
