#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "drive/player.h"
#include "drive/script.h"
#include "engine/core/contain.h"
#include "support/temp_folder.h"

namespace pelmora {

// The whole game, headless, on a fresh data folder with the driver's seed and clock. Saves and stand-ins can be
// prepared first; `Play("start")` then boots it. A failed command or a contained exception ends the test.
class GameTest : public testing::Test {
 protected:
  GameTest() : GameTest([](drive::PlayerOptions&) {}) {}
  // For a test that starts the game otherwise, as with another launch option.
  explicit GameTest(const std::function<void(drive::PlayerOptions&)>& adjust)
      : player([&] {
          drive::PlayerOptions options = drive::PlayerOptions::Repeatable(dataFolder.Path());
          adjust(options);
          return options;
        }()) {}

  void TearDown() override { EXPECT_THAT(TakeContainedFailures(), testing::IsEmpty()); }

  // Lines for the driver, except `quit` and `kill`. They may include the scripts of tests/flows.
  void Play(const std::string& script) {
    std::istringstream lines(script);
    const drive::ScriptReader reader{.run = [this](const std::string& command) { player.Run(command); }};
    reader.Read(lines, PELMORA_SOURCE_DIR "/tests/flows/(test)");
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) player.Step();
  }
  void Pass(double seconds) { player.Wait(seconds); }

  TempFolder dataFolder;
  drive::Player player;
};

}  // namespace pelmora
