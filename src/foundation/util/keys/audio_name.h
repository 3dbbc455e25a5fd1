/*
 * Gives sound clips a constant to be asked for by, so that a mistyped name fails to compile
 * instead of reaching the audio code as an unknown string. The constant and its text often differ,
 * so search for both when tracing a clip. Only the text matters at run time.
 */
#pragma once

#include <string_view>

namespace pelmora {

// Names of sound clips.
struct AudioName {
  // The "Music" ending belongs to the constant alone here; the clip is called "die".
  static constexpr std::string_view dieMusic = "die";
  static constexpr std::string_view flyMusic = "fly";

  // Reserved.
  static constexpr std::string_view bgMainHome = "Music_BG_MainHome";
  static constexpr std::string_view collectKeyMusic = "collectKey";
  static constexpr std::string_view bgGamePlay = "Music_BG_GamePlay";
  static constexpr std::string_view collectItemSound = "collectItem";
  // Here the ending is part of the clip's name too, unlike in collectKeyMusic or jumpMusic, so the
  // text cannot be worked out from the constant by dropping "Music".
  static constexpr std::string_view winMusic = "winMusic";
  static constexpr std::string_view jumpOnWaterMusic = "jumpOnWater";
  static constexpr std::string_view spawnerPlayerMusic = "spawnerPlayer";
  static constexpr std::string_view collisionDoorMusic = "collisionDoor";
  static constexpr std::string_view jumpMusic = "jump";
  static constexpr std::string_view doorOpenMusic = "doorOpen";
  static constexpr std::string_view jumpEndMusic = "jumpEnd";
  static constexpr std::string_view doorCloseMusic = "doorClose";
  static constexpr std::string_view swapMusic = "swap";
  static constexpr std::string_view springMusic = "spring";
  static constexpr std::string_view pushRockMusic = "pushRock";
  static constexpr std::string_view touchSwitchMusic = "touchSwitch";
  static constexpr std::string_view bridgeMoveMusic = "bridgeMove";
  static constexpr std::string_view reviveMusic = "revive";
  static constexpr std::string_view bridgeMoveEndMusic = "bridgeMoveEnd";
  // The text shares no word with the constant, and the same is true of iceDropExplosion, so a
  // search for "ice" in the clip names finds neither.
  static constexpr std::string_view iceDropFall = "rock1";
  static constexpr std::string_view collectCoinMusic = "collectCoin";
  static constexpr std::string_view iceDropExplosion = "bigrock";
  // This text and that of releaseDiamond say "crystal" and have no capitals, unlike "collectCoin"
  // or "buttonClick".
  static constexpr std::string_view activeDiamond = "crystalactive";
  static constexpr std::string_view releaseDiamond = "crystalrelease";
  static constexpr std::string_view buttonClick = "buttonClick";
};

}  // namespace pelmora
