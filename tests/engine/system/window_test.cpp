#include "engine/system/window.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/engine_test.h"

namespace pelmora {
namespace {

constexpr const char* kThreadsVariable = "LP_NUM_THREADS";

// The threads of this process that Mesa's software rasteriser runs; none where a graphics card draws.
int RasteriserThreads() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    count += name.starts_with("llvmpipe") ? 1 : 0;
  }
  return count;
}

std::string Variable() {
  const char* value = std::getenv(kThreadsVariable);
  return value ? value : "";
}

class WindowTest : public EngineTest {
 protected:
  ~WindowTest() override { unsetenv(kThreadsVariable); }
};

// A rasteriser thread for each core was woken for every frame, however little it drew. The number that a player sets
// holds, and nothing that the game starts later inherits ours.
TEST_F(WindowTest, DrawsWithFewRasteriserThreadsAndLeavesTheEnvironmentAsItFound) {
  for (const std::string& chosen : {std::string(), std::string("1")}) {
    SCOPED_TRACE(chosen.empty() ? "left to the game" : "chosen by the player");
    chosen.empty() ? unsetenv(kThreadsVariable) : setenv(kThreadsVariable, chosen.c_str(), 1);
    const int before = RasteriserThreads();
    const std::unique_ptr<Window> window = Window::Open({.size = {270, 480}, .isOffscreen = true});
    ASSERT_TRUE(window);
    EXPECT_LE(RasteriserThreads() - before, chosen.empty() ? 4 : 1);
    EXPECT_EQ(Variable(), chosen);
  }
}

}  // namespace
}  // namespace pelmora
