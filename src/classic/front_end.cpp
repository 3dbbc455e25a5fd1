#include "classic/front_end.h"

#include <stdexcept>

#include "classic/scenes/scene_names.h"
#include "engine/core/log.h"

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

}  // namespace pelmora
