#pragma once

#include <string_view>

namespace pelmora::classic {

// The front end's scenes, in the order in which it starts.
struct FrontScenes {
  static constexpr std::string_view kPreLoad = "PreLoadScene";
  static constexpr std::string_view kLoad = "LoadScene";
  static constexpr std::string_view kMenu = "Menu";
  static constexpr std::string_view kPlay = "Play";
  // The two boards that stand on their own.
  static constexpr std::string_view kPrototype = "PrototypeBoard";
  static constexpr std::string_view kGrid = "TestGrid";
};

}  // namespace pelmora::classic
