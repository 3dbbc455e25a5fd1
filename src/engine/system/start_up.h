#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pelmora {

// The three moments at which code beside the game may start itself, once a process each.
enum class StartUpPhase {
  // At the end of making the `Runtime`: the saves, the log and the data folders work, but nothing else has begun.
  AfterModulesLoaded,
  // In the first frame, just before the first scene is built.
  BeforeFirstScene,
  // In the first frame, right after the first scene has been built and its objects have woken.
  AfterFirstScene,
};

// Hooks of the start-up phases, run by the `Runtime` in the order they were added. A hook that throws is logged and
// ends only itself.
class StartUp {
 public:
  // Adding a hook under a name that is taken replaces it, so that a program may add its hooks more than once.
  static void Add(StartUpPhase phase, std::string name, std::function<void()> hook);
  static void Run(StartUpPhase phase);
};

}  // namespace pelmora
