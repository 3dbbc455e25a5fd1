/*
 * Checks which pictures Context hands to a caller and what stays on disk afterwards. The tests set
 * up a loopback server, a planted file or the network state. Loads and IsRefused both go through
 * Arrives and differ in how long they wait, while GetCachedWWW gives the path where the stored
 * file is looked for.
 */
#include "engine/core/main_thread.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "foundation/util/helper_players.h"
#include "online/context.h"
#include "support/loopback_server.h"
#include "support/patience.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

struct PictureCache : ServicesTest {
  // Whether the picture comes: it is waited for however slow the machine is.
  static bool Loads(const std::string& url, bool isAvatar = true) { return Arrives(url, isAvatar, kPatience); }
  // Whether the picture stays away for two seconds, in which an answer from this machine comes and goes.
  static bool IsRefused(const std::string& url, bool isAvatar = true) {
    return !Arrives(url, isAvatar, std::chrono::seconds(2));
  }
  static bool Arrives(const std::string& url, bool isAvatar, std::chrono::seconds patience) {
    const Object caller;
    bool hasArrived = false;
    Context::DownloadOrCache(url, isAvatar, {caller, [&] { hasArrived = true; }});
    // Draining the main thread's queue on each turn lets the callback run here, and the wait ends
    // early once it has.
    WaitInRealTime(&MainThread::Drain, [&] { return hasArrived; }, patience);
    return hasArrived;
  }

  LoopbackServer server;
  std::string png = Assets::ReadText("sprites/avatar.png").value();
};

TEST_F(PictureCache, KeepsOnlyGoodPicturesAndReplacesADamagedFile) {
  server.Serve("/good", png);
  // The body is a good picture, so only the 404 status can have it refused.
  server.Serve("/missing", png, 404);
  server.Serve("/text", "not a picture");
  for (const char* path : {"/missing", "/text"}) {
    EXPECT_TRUE(IsRefused(server.Url(path)));
    EXPECT_FALSE(Files::Exists(Context::GetCachedWWW(server.Url(path))));
  }
  const std::filesystem::path file = Context::GetCachedWWW(server.Url("/good"));
  Files::Write(file, "damaged");
  EXPECT_TRUE(Loads(server.Url("/good")));
  EXPECT_EQ(Files::Read(file), png);
}

TEST_F(PictureCache, AnOldFileGoesOnlyWhenThereIsANetwork) {
  const std::filesystem::path file = Context::GetCachedWWW("http://a/b?");
  // The name is the link in Base64 without padding: 11 bytes give 15 characters and a dropped "=".
  EXPECT_EQ(file.filename(), "aHR0cDovL2EvYj8");
  Files::Write(file, png);
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(49));
  // The offline check comes first, because the online one ends with the file gone.
  Script("network off");
  EXPECT_TRUE(Files::Exists(Context::GetCachedWWW("http://a/b?")));
  Script("network on");
  EXPECT_FALSE(Files::Exists(Context::GetCachedWWW("http://a/b?")));
}

TEST_F(PictureCache, OnlyAShippedFlagMayBeAFile) {
  EXPECT_TRUE(Loads(Helper::FlagLinkOf("DE"), false));
  EXPECT_TRUE(Loads("Kestrix/avatar/avatar_3.png"));
  // This picture exists, so a missing file cannot explain the refusal.
  EXPECT_TRUE(IsRefused("file://" + Assets::PathOf("sprites/avatar.png").string()));
  EXPECT_TRUE(IsRefused(Helper::FlagLinkOf("../../sprites/avatar"), false));
}

}  // namespace
}  // namespace pelmora
