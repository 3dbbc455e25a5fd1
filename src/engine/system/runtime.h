#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/system/start_up.h"
#include "engine/time/date_time.h"

namespace pelmora {

struct RuntimeOptions {
  std::filesystem::path dataFolder;
  Vec2 windowSize{540, 960};
  // No sound, keyring or browser, and workers that run in order: with a seed and a clock, a run repeats exactly.
  bool isHeadless = false;
  std::optional<uint64_t> seed;
  std::optional<DateTime> clock;
};

// The engine from start to quit, and the order of a frame. It runs the hooks of `StartUp`: the first phase as it is
// made, the other two around the building of the first scene. One lives at a time, and each begins with fresh
// `RunRecords`. It neither draws nor waits: whoever
// owns it decides when a frame happens and how long it lasts.
class Runtime {
 public:
  static constexpr double kFixedStep = 1.0 / 60;

  // Throws one line fit to show the player if another game holds the data folder.
  explicit Runtime(const RuntimeOptions& options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  // Quits: tells the game, destroys every node, joins the workers and commits the saves.
  ~Runtime();

  void Step(double seconds = kFixedStep);
  // Losing focus also pauses the app, as on a phone, and commits the saves.
  void SetFocus(bool focus);

  // Safe in a signal handler.
  static void RequestQuit();
  static bool IsQuitRequested();

 private:
  bool hasFocus = true;
  // None once all have run.
  std::optional<StartUpPhase> nextPhase = StartUpPhase::BeforeFirstScene;
};

}  // namespace pelmora
