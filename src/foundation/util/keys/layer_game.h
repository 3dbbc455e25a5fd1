#pragma once

#include <string_view>

namespace pelmora {

// The sorting layers of the bird levels.
struct LayerGame {
  static constexpr std::string_view BIRD = "Bird";
  static constexpr std::string_view BIRD_FLY = "BirdFly";
  static constexpr std::string_view BIRD_SLOT = "BirdSlot";
};

}  // namespace pelmora
