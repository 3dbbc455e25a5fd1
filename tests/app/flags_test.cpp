/*
 * Checks how command-line flags become options, with three outcomes told apart: options for a
 * normal start, an empty result for flags that only ask for information, and an exception for bad
 * input.
 */
#include "app/flags.h"

#include <gtest/gtest.h>

#include "engine/system/device.h"

namespace pelmora {
namespace {

std::optional<AppOptions> Parse(std::vector<const char*> flags) {
  // Stands in for the program's name, which comes first in a real argument list.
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

TEST(Flags, AToolKeepsItsOwnSavesUnlessToldWhere) {
  const auto tool = Parse({"--tool", "validator"});
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->tool, "validator");
  EXPECT_EQ(tool->runtime.dataFolder, Device::DefaultDataFolder() / "tools");
  // A folder given by flag is used as it is, with no "tools" part added.
  EXPECT_EQ(Parse({"--tool", "bench-create", "--data-dir", "/saves"})->runtime.dataFolder, "/saves");
  EXPECT_EQ(Parse({})->runtime.dataFolder, Device::DefaultDataFolder());
  EXPECT_THROW(Parse({"--tool", "cheat"}), std::runtime_error);
  EXPECT_FALSE(Parse({"--tool", "list"}));
}

TEST(Flags, ABadOneIsRefused) {
  // In turn: no height, no width, zero sizes, a third part, and a width that is too large.
  for (const char* size : {"540", "x960", "0x0", "540x960x2", "99999x960"}) {
    EXPECT_THROW(Parse({"--size", size}), std::runtime_error) << size;
  }
  EXPECT_THROW(Parse({"--cheat"}), std::runtime_error);
  EXPECT_THROW(Parse({"--settings"}), std::runtime_error);
}

}  // namespace
}  // namespace pelmora
