#include "classic/front_end.h"

#include <stdexcept>

#include "classic/play/game_play_scene.h"
#include "classic/scenes/scene_names.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/localisation/localize_service.h"

namespace pelmora {

std::string ParseFrontEnd(std::string_view option) {
  if (option.empty() || option == "menu") return "menu";
  if (option == "prototype" || option == "grid") return std::string(option);
  throw std::runtime_error(fmt::format("--front-end takes prototype, grid or nothing, not \"{}\"", option));
}

std::string_view FrontEndScene(std::string_view part) {
  if (part == "prototype") return classic::FrontScenes::kPrototype;
  if (part == "grid") return classic::FrontScenes::kGrid;
  return classic::FrontScenes::kPreLoad;
}

void StartFrontEnd(std::string_view part) {
  // The language that the player chose in the game, or on a first run the device's.
  LocalizeService::Instance().Init();
  Scenes::Load(FrontEndScene(part));
}

void PlayFrontEndLevel(int level) {
  classic::GamePlayManager::askedLevel = level;
  Scenes::Load(classic::FrontScenes::kPlay);
}

}  // namespace pelmora
