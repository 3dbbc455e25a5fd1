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

std::string& Pending() {
  static std::string pending;
  return pending;
}

}  // namespace

void BirdTools::Register(std::string name, std::string about, std::function<void()> build) {
  Scenes::Register(SceneOf(name), std::move(build));
  Tools().push_back({std::move(name), std::move(about)});
  std::ranges::sort(Tools(), {}, &Tool::name);
}

const std::vector<BirdTools::Tool>& BirdTools::All() { return Tools(); }

bool BirdTools::Exists(std::string_view name) { return std::ranges::find(Tools(), name, &Tool::name) != Tools().end(); }

void BirdTools::OpenInPlaceOfHome(std::string name) {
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
