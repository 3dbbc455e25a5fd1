#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/system/runtime.h"

namespace pelmora {

struct AppOptions {
  RuntimeOptions runtime;
  std::optional<std::filesystem::path> settingsFile;
  bool isOffline = false;
  bool isVerbose = false;
  bool isDeveloper = false;
  // Every level is played as a bird-pair level.
  bool isBirds = false;
  // Starts the menu-and-play front end in place of the game: "menu", "prototype" or "grid".
  std::optional<std::string> frontEnd;
  // A developer tool to open in place of the home screen.
  std::string tool;
};

// The whole game on top of the engine: the window, the driver and the tests all start it through this.
class App {
 public:
  // Opens the saves and picks the outside services. Throws one line fit to show the player.
  explicit App(const AppOptions& options);

  // Runs the start-up hooks and asks for the loading scene, which the first frame brings.
  void Start();

  Runtime& GetRuntime() { return runtime; }

 private:
  Runtime runtime;
  std::optional<std::string> frontEnd;
};

}  // namespace pelmora
