/*
 * Runs the game from the flags to its last frame, and turns a standard exception from any step
 * into one line on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include "app/flags.h"
#include "engine/system/environment.h"
#include "engine/system/frame_loop.h"

int main(int argc, char** argv) try {
  using namespace pelmora;
  Environment::PrepareForLibraries();
  const std::optional<AppOptions> options = ParseFlags(argc, argv);
  // Help, the version and the tool list end here, before a window opens.
  if (!options) return EXIT_SUCCESS;

  // Before the app starts its threads.
  Window::ConnectAhead();
  App app(*options);
  const auto window =
      Window::Open({.title = "Pelmora", .icon = Sprite("app_icon"), .size = options->runtime.windowSize});
  if (!window) return EXIT_FAILURE;
  app.Start();
  RunFrameLoop(app.GetRuntime(), *window);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "pelmora: %s\n", failure.what());
  return EXIT_FAILURE;
}
