#include "app/flags.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

std::optional<AppOptions> Parse(std::vector<const char*> flags) {
  flags.insert(flags.begin(), "pelmora");
  return ParseFlags(static_cast<int>(flags.size()), flags.data());
}

TEST(Flags, ReachTheOptions) {
  const auto options = Parse({"--data-dir", "/saves", "--size", "720x960", "--offline", "--developer"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->runtime.dataFolder, "/saves");
  EXPECT_EQ(options->runtime.windowSize, Vec2(720, 960));
  EXPECT_TRUE(options->isOffline && options->isDeveloper && !options->isVerbose);
  EXPECT_FALSE(Parse({"--version"}));
}

TEST(Flags, ABadOneIsRefused) {
  for (const char* size : {"540", "x960", "0x0", "540x960x2", "99999x960"}) {
    EXPECT_THROW(Parse({"--size", size}), std::runtime_error) << size;
  }
  EXPECT_THROW(Parse({"--cheat"}), std::runtime_error);
  EXPECT_THROW(Parse({"--settings"}), std::runtime_error);
}

}  // namespace
}  // namespace pelmora
