#include "engine/graphics/sprite.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "foundation/util/helper_players.h"
#include "online/context.h"
#include "support/drain_until.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

struct PictureCache : ServicesTest {
  // Long enough for an answer from this machine to have come and gone.
  bool Loads(const std::string& url, bool isAvatar = true) {
    const Object caller;
    bool hasArrived = false;
    Context::DownloadOrCache(url, isAvatar, {caller, [&] { hasArrived = true; }});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    DrainUntil([&] { return hasArrived || std::chrono::steady_clock::now() > giveUp; });
    return hasArrived;
  }

  LoopbackServer server;
  std::string png = Assets::ReadText("sprites/avatar.png").value();
};

TEST_F(PictureCache, KeepsOnlyGoodPicturesAndReplacesADamagedFile) {
  server.Serve("/good", png);
  server.Serve("/missing", png, 404);
  server.Serve("/text", "not a picture");
  for (const char* path : {"/missing", "/text"}) {
    EXPECT_FALSE(Loads(server.Url(path)));
    EXPECT_FALSE(Files::Exists(Context::GetCachedWWW(server.Url(path))));
  }
  const std::filesystem::path file = Context::GetCachedWWW(server.Url("/good"));
  Files::Write(file, "damaged");
  EXPECT_TRUE(Loads(server.Url("/good")));
  EXPECT_EQ(Files::Read(file), png);
}

TEST_F(PictureCache, AnOldFileGoesOnlyWhenThereIsANetwork) {
  const std::filesystem::path file = Context::GetCachedWWW("http://a/b?");
  EXPECT_EQ(file.filename(), "aHR0cDovL2EvYj8");
  Files::Write(file, png);
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(49));
  Script("network off");
  EXPECT_TRUE(Files::Exists(Context::GetCachedWWW("http://a/b?")));
  Script("network on");
  EXPECT_FALSE(Files::Exists(Context::GetCachedWWW("http://a/b?")));
}

TEST_F(PictureCache, OnlyAShippedFlagMayBeAFile) {
  EXPECT_TRUE(Loads(Helper::FlagLinkOf("DE"), false));
  EXPECT_TRUE(Loads("Kestrix/avatar/avatar_3.png"));
  EXPECT_FALSE(Loads("file://" + Assets::PathOf("sprites/avatar.png").string()));
  EXPECT_FALSE(Loads(Helper::FlagLinkOf("../../sprites/avatar"), false));
}

}  // namespace
}  // namespace pelmora
