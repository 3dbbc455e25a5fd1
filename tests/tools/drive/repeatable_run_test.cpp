/*
 * Checks that a game made with the repeatable options depends only on its script and seed, and
 * that such options can be made again while another thread is running. The first test plays a
 * round of monkey taps on unreliable services and compares all stored preferences as one text.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "drive/install.h"
#include "drive/script.h"
#include "engine/storage/prefs.h"
#include "support/temp_folder.h"

namespace pelmora::drive {
namespace {

std::string SavesAfterAbuse(uint64_t seed) {
  const TempFolder folder;
  PlayerOptions options = PlayerOptions::Repeatable(folder.Path());
  options.app.runtime.seed = seed;
  Install install(options);
  std::istringstream script(R"(
    include monkey/_unreliable_services.play
    pref CURRENT_LEVEL int 15
    repeat 1 1 monkey/_round.play)");
  // Each command that the reader finds goes to the install; the path given to Read names a file
  // that need not exist, in the folder of the flows.
  const ScriptReader reader{.run = [&install](const std::string& command) { install.Run(command); }};
  reader.Read(script, PELMORA_SOURCE_DIR "/tests/flows/(test)");

  Prefs::Open(folder.Path());
  std::string saves;
  for (const std::string& key : Prefs::Keys()) saves += key + '=' + Prefs::Describe(key).value_or("") + '\n';
  Prefs::Close();
  return saves;
}

TEST(RepeatableRun, TheSameScriptAndSeedLeaveTheSameSaves) {
  const std::string first = SavesAfterAbuse(1);
  EXPECT_EQ(SavesAfterAbuse(1), first);
  // Without this, a seed that never reached the game would pass too.
  EXPECT_NE(SavesAfterAbuse(2), first);
}

// The bench and the tests make several games in one process, and the threads of one may outlive it.
TEST(RepeatableRun, ASecondGameLeavesTheEnvironmentAlone) {
  const TempFolder folder;
  PlayerOptions::Repeatable(folder.Path());
  std::atomic<bool> isDone = false;
  // Declared after the flag that it reads, so it is joined before the flag goes; the flag must be
  // set first, or the join would wait forever.
  const std::jthread reader([&isDone] {
    while (!isDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  EXPECT_EQ(PlayerOptions::Repeatable(folder.Path()).app.runtime.dataFolder, folder.Path());
  isDone = true;
}

}  // namespace
}  // namespace pelmora::drive
