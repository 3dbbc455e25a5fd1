#include "birds/bird_tools.h"

#include <algorithm>

#include "engine/core/callback.h"
#include "engine/scene/scenes.h"
#include "engine/system/run_records.h"

namespace pelmora {
namespace {

std::vector<BirdTools::Tool>& Tools() {
  static std::vector<BirdTools::Tool> tools;
  return tools;
}

}  // namespace

// The launch option's tool in this run: the one still to open, whether one was asked for, and the owner of the wait
// for the scene it replaces.
struct BirdTools::Run {
  std::string pending;
  bool isOn = false;
  Object waiting;
};

BirdTools::Run& BirdTools::ThisRun() { return RunRecords::Of<Run>(); }

void BirdTools::Register(std::string name, std::string about, std::function<void()> build) {
  Scenes::Register(SceneOf(name), std::move(build));
  Tools().push_back({std::move(name), std::move(about)});
  std::ranges::sort(Tools(), {}, &Tool::name);
}

const std::vector<BirdTools::Tool>& BirdTools::All() { return Tools(); }

bool BirdTools::Exists(std::string_view name) { return std::ranges::find(Tools(), name, &Tool::name) != Tools().end(); }

bool BirdTools::IsOn() { return ThisRun().isOn; }

void BirdTools::OpenInPlaceOfHome(std::string name) {
  Run& run = ThisRun();
  run.isOn = true;
  const bool isListening = !run.pending.empty();
  run.pending = std::move(name);
  if (isListening) return;
  Scenes::loaded.Listen({&run.waiting, [](const std::string& scene) {
                           // The loading scene readies the game's services; whatever it leads to gives way.
                           std::string& pending = ThisRun().pending;
                           if (scene == "LoadingScene" || scene.starts_with("Tool/") || pending.empty()) return;
                           Scenes::Load(SceneOf(std::exchange(pending, {})));
                         }});
}

}  // namespace pelmora
