#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace pelmora {

// The scene on stage. A change waits for the end of the frame; the old scene is gone before the new one is built.
class Scenes {
 public:
  // `build` makes the scene's root nodes. They wake together, in the order in which they were made.
  static void Register(std::string_view name, std::function<void()> build);
  static bool Exists(std::string_view name);

  static void Load(std::string_view name);
  // Lets the current scene run on for a few frames, in which it can show `LoadProgress`.
  static void LoadInBackground(std::string_view name);
  static bool IsLoading();
  // From 0 to 0.9, where the scene is ready to take the stage.
  static float LoadProgress();

  static const std::string& Current();
  // True while the hooks of a dying scene run.
  static bool IsUnloading();

  static inline Signal<const std::string&> unloaded;
  static inline Signal<const std::string&> loaded;

  static void EndFrame();
  static void UnloadForGood();
};

// Defined once at the foot of a scene's view file.
struct RegisteredScene {
  RegisteredScene(std::string_view name, std::function<void()> build) { Scenes::Register(name, std::move(build)); }
};

}  // namespace pelmora
