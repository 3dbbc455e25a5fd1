#pragma once

#include <string_view>

namespace pelmora {

// Reserved animation paths of the bird's rig.
struct ActionOfBird {
  static constexpr std::string_view IDLE = "GAMEPLAY/idle";
  static constexpr std::string_view EAT = "EATING/EATING";
  static constexpr std::string_view SHOWER_SHAKING = "SHOWER/SHAKING";
  static constexpr std::string_view SHOWER_ARGRY = "SHOWER/ANGRY";
};

}  // namespace pelmora
