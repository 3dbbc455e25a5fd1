/*
 * Keeps the scene names in one place as compile-time text, so that callers share one spelling; a
 * scene that is renamed needs the same change here.
 */
#pragma once

#include <string_view>

namespace pelmora {

// The names under which scenes are loaded.
struct SceneName {
  static constexpr std::string_view LOADING_SCENE = "LoadingScene";
  static constexpr std::string_view HOME_SCENE = "HomeScene";
  static constexpr std::string_view GAME_PLAY = "GamePlay";

  // Reserved.
  static constexpr std::string_view HOME_SCENE_PVP = "HomeScenePvP";
  // The text begins with the whole of GAME_PLAY, so compare scene names in full and not by their
  // beginning.
  static constexpr std::string_view GAME_PLAY_PVP1 = "GamePlayPvP1";
  static constexpr std::string_view HOME_SCENE_HOME_DECOR = "HomeSceneHomeDecor";
};

}  // namespace pelmora
