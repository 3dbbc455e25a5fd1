#include "engine/system/window.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "support/engine_test.h"

namespace pelmora {
namespace {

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

using WindowTest = EngineTest;

// A rasteriser thread for each core was woken for every frame, however little it drew.
TEST_F(WindowTest, DrawsWithFewRasteriserThreads) {
  const int before = RasteriserThreads();
  const std::unique_ptr<Window> window = Window::Open({.size = {270, 480}, .isOffscreen = true});
  ASSERT_TRUE(window);
  EXPECT_LE(RasteriserThreads() - before, 4);
}

}  // namespace
}  // namespace pelmora
