#include "engine/system/environment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/system/window.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

constexpr const char* kRasteriserThreads = "LP_NUM_THREADS";

// The program's main has prepared the environment before this test; the process has no other thread yet.
TEST(Environment, KeepsWhatThePlayerSet) {
  setenv(kRasteriserThreads, "1", 1);
  Environment::PrepareForLibraries();
  EXPECT_STREQ(std::getenv(kRasteriserThreads), "1");
  unsetenv(kRasteriserThreads);
  Environment::PrepareForLibraries();
  ASSERT_NE(std::getenv(kRasteriserThreads), nullptr);
  EXPECT_LE(std::stoi(std::getenv(kRasteriserThreads)), 4);
}

// The tests and the driver refuse a write to the environment once a second thread runs: the window and the mixer
// wrote it while the graphics and sound libraries' threads read it, which crashed about one start in thirty.
TEST(Environment, AWriteOnceThreadsRunEndsTheProgram) {
  EXPECT_DEATH(
      {
        // It runs until it is asked to stop, however long the write takes to come.
        const std::jthread reader([](const std::stop_token& stop) {
          while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        setenv("PELMORA_UNUSED", "1", 1);
      },
      R"(setenv\("PELMORA_UNUSED"\) wrote the environment while [0-9]+ threads ran)");
}

using EnvironmentInUse = EngineTest;

// As in the game, where the workers, the fonts' reader and the libraries' own threads run from the first frames.
TEST_F(EnvironmentInUse, SoundAndAWindowLeaveItAloneWhileOtherThreadsRun) {
  std::atomic<bool> isDone = false;
  const std::jthread reader([&isDone] {
    while (!isDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  Audio::Open();
  for (int i = 0; i < 2; ++i) {
    const std::unique_ptr<Window> window = Window::Open({.size = {270, 480}, .isOffscreen = true});
    ASSERT_TRUE(window);
    Step(3);
    window->Render();
  }
  Audio::Close();
  isDone = true;
}

}  // namespace
}  // namespace pelmora
