#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// The developer tools of the bird line, each a scene of its own that no flow of the game opens. `--tool NAME` opens one
// in place of the first screen after loading, once the game has started up.
class BirdTools {
 public:
  struct Tool {
    std::string name;
    std::string about;
  };

  static void Register(std::string name, std::string about, std::function<void()> build);
  static const std::vector<Tool>& All();
  static bool Exists(std::string_view name);
  static std::string SceneOf(std::string_view name) { return "Tool/" + std::string(name); }
  // The first scene that loading leads to gives way to the tool.
  static void OpenInPlaceOfHome(std::string name);
  // A tool was asked for at launch: the run is a developer's, and shows no advert banner.
  static bool IsOn();

 private:
  struct Run;
  static Run& ThisRun();
};

// Defined once at the foot of a tool's view file.
struct RegisteredTool {
  RegisteredTool(std::string name, std::string about, std::function<void()> build) {
    BirdTools::Register(std::move(name), std::move(about), std::move(build));
  }
};

}  // namespace pelmora
