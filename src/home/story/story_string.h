/*
 * Holds the strings under which the story's progress is saved; they must stay exactly as they are,
 * odd spellings included, because a changed key would no longer find what a player has already
 * stored.
 */
#pragma once

#include <string_view>

namespace pelmora {

// The story's preference keys.
struct StoryString {
  static constexpr std::string_view CURRENT_NUM_HAMMER = "current_num_hammer_story_";
  static constexpr std::string_view REMEMBER_CURRENT_HAMMER = "remember_current_hammer_";
  static constexpr std::string_view CURRENT_WAVE = "current_wave_";
  static constexpr std::string_view PROGESS_BUILD = "progess_build";
  static constexpr std::string_view CURRENT_STORY = "current_story";
  static constexpr std::string_view IS_NEW_STORY = "is_new_story_";
  static constexpr std::string_view IS_CONVERSION_START_STORY = "is_conversion_start_story";
  static constexpr std::string_view IS_CAN_CHANGE_WAVE = "is_can_change_wave";
};

}  // namespace pelmora
