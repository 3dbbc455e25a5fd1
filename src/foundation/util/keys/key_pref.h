#pragma once

#include <string_view>

namespace pelmora {

// Preference keys of the game-server client.
struct KeyPref {
  static constexpr std::string_view SERVER_INDEX = "SERVER_INDEX";
};

}  // namespace pelmora
