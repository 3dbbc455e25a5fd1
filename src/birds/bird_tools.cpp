#include "birds/bird_tools.h"

#include <algorithm>

#include "engine/core/callback.h"
#include "engine/scene/scenes.h"

namespace pelmora {
namespace {

std::vector<BirdTools::Tool>& Tools() {
  static std::vector<BirdTools::Tool> tools;
  return tools;
}

// The launch option's tool: the one still to open, and whether one was asked for.
struct Asked {
  std::string pending;
  bool isOn = false;
};

Asked& Launch() {
  static Asked asked;
  return asked;
}

std::string& Pending() { return Launch().pending; }

}  // namespace

void BirdTools::Register(std::string name, std::string about, std::function<void()> build) {
  Scenes::Register(SceneOf(name), std::move(build));
  Tools().push_back({std::move(name), std::move(about)});
  std::ranges::sort(Tools(), {}, &Tool::name);
}

const std::vector<BirdTools::Tool>& BirdTools::All() { return Tools(); }

bool BirdTools::Exists(std::string_view name) { return std::ranges::find(Tools(), name, &Tool::name) != Tools().end(); }

bool BirdTools::IsOn() { return Launch().isOn; }

void BirdTools::OpenInPlaceOfHome(std::string name) {
  Launch().isOn = true;
  const bool isListening = !Pending().empty();
  Pending() = std::move(name);
  if (isListening) return;
  Scenes::loaded.Listen({Owner::Forever(), [](const std::string& scene) {
                           // The loading scene readies the game's services; whatever it leads to gives way.
                           if (scene == "LoadingScene" || scene.starts_with("Tool/") || Pending().empty()) return;
                           Scenes::Load(SceneOf(std::exchange(Pending(), {})));
                         }});
}

}  // namespace pelmora
