/*
 * Lists the texts by which values are asked for in the remote configuration. The same text must
 * exist on the remote side, so an edit here alone makes the game ask for another entry. Most texts
 * are complete keys, but some hold a "{0}" to be filled in and some end in an underscore. The
 * constant's name is no reliable guide to the text, since several texts carry a version ending or
 * a different word order.
 */
#pragma once

#include <string_view>

namespace pelmora {

// Keys of the remote configuration.
struct RemoteConfigKeys {
  static constexpr std::string_view LEVEL_START_SHOW_RATE = "level_start_show_rate";
  static constexpr std::string_view MAX_LEVEL_SHOW_RATE = "max_level_show_rate";
  // The ending "_ver2" is in the key only, so the constant can stay the same when the key moves to
  // another version. IS_TEST_LEVEL_HARD and ON_OFF_REMOVE_ADS also have such an ending in the text
  // alone.
  static constexpr std::string_view TEST_LEVEL_CAGE_BOOM = "test_level_cage_boom_ver2";
  // A pattern, not a key: the place "{0}" must be filled before the look-up. Filled with 3 it
  // gives "default_num_3_item".
  static constexpr std::string_view DEFAULT_NUM_ITEM = "default_num_{0}_item";
  static constexpr std::string_view BONUS_TIME_ITEM = "bonus_time_item";
  static constexpr std::string_view IS_TEST_LEVEL_HARD = "is_test_level_hard_v2";
  // The keys of this group of three are in capitals, unlike the others here. Case is part of the
  // text, so keep it when copying them to the remote side.
  static constexpr std::string_view CONFERI_MUTIL_TIME_LEVEL_50 = "CONFERI_MUTIL_TIME_LEVEL_50";
  static constexpr std::string_view CONFERI_MUTIL_TIME_LEVEL_100 = "CONFERI_MUTIL_TIME_LEVEL_100";
  static constexpr std::string_view CONFERI_MUTIL_TIME_LEVEL_200 = "CONFERI_MUTIL_TIME_LEVEL_200";
  // The words are in another order than in the constant: "banner" comes before "admob".
  // ENABLE_ADMOB_COLLAPSE_BANNER is a separate key and keeps the order of its constant.
  static constexpr std::string_view ENABLE_ADMOB_BANNER = "enable_banner_admob";
  static constexpr std::string_view MINIMUM_TIME_SHOW_COLLAPSE = "minimum_time_show_collapse";
  static constexpr std::string_view COOLDOWN_ADMOB_REFRESH = "cooldown_admob_refresh";
  static constexpr std::string_view RELOAD_BANNER_COLLAPSE_TIME = "reload_banner_collapse_time";
  // Shortened to "collap" in the key too, whereas MINIMUM_TIME_SHOW_COLLAPSE spells the word out.
  static constexpr std::string_view COOL_DOWN_SHOW_COLLAP_BANNER = "cool_down_show_collap_banner";
  static constexpr std::string_view ENABLE_HARD_LEVEL_SET = "enable_hard_level_set";

  // Reserved.
  static constexpr std::string_view DELAY_SHOW_INITSTIALL = "delay_show_initi_ads";
  // This key holds the same unusual spelling as its constant, but DELAY_SHOW_INITSTIALL does not:
  // its key ends in "initi_ads".
  static constexpr std::string_view LEVEL_START_SHOW_INITSTIALL = "level_start_show_initstiall";
  static constexpr std::string_view LEVEL_START_TUT_RETURN = "level_start_tut_return";
  static constexpr std::string_view LEVEL_START_TUT_BUY_STAND = "level_start_tut_buy_stand";
  static constexpr std::string_view ON_OFF_REMOVE_ADS = "on_off_remove_ads_2";
  static constexpr std::string_view ON_OFF_ACCUMULATION_REWARD_LEVEL_START = "on_off_accumulation_reward_level_start";
  static constexpr std::string_view ACCUMULATION_REWARD_LEVEL_START = "accumulation_reward_level_start";
  // A pattern: filled with 2 it gives "accumulation_reward_end_level_2". Filled with "random" it
  // would give the very key of ACCUMULATION_REWARD_END_LEVEL_RANDOM, so that word must not be used
  // as a filling.
  static constexpr std::string_view ACCUMULATION_REWARD_END_LEVEL = "accumulation_reward_end_level_{0}";
  static constexpr std::string_view ACCUMULATION_REWARD_TIME_SHOW_NEXT_BUTTON =
      "accumulation_reward_time_show_next_button";
  static constexpr std::string_view ACCUMULATION_REWARD_END_LEVEL_RANDOM = "accumulation_reward_end_level_random";
  static constexpr std::string_view MAX_TURN_ACCUMULATION_REWARD_END_LEVEL_RANDOM =
      "max_turn_accumulation_reward_end_level_random";
  static constexpr std::string_view ON_OFF_SALE_INAPP = "on_off_sale_inapp";
  static constexpr std::string_view LEVEL_UNLOCK_SALE_PACK = "level_unlock_sale_pack";
  static constexpr std::string_view LEVEL_UNLOCK_PREMIUM_PACK = "level_unlock_premium_pack";
  static constexpr std::string_view TIME_LIFE_STARTER_PACK = "time_life_starter_pack";
  static constexpr std::string_view TIME_LIFE_PREMIUM_PACK = "time_life_premium_pack";
  static constexpr std::string_view TIME_LIFE_SALE_PACK = "time_life_premium_pack";
  static constexpr std::string_view TIME_LIFE_BIG_REMOVE_ADS_PACK = "time_life_big_remove_ads_pack";
  static constexpr std::string_view NUMBER_OF_ADS_IN_DAY_TO_SHOW_PACK = "number_of_ads_in_day_to_show_pack";
  static constexpr std::string_view NUMBER_OF_ADS_IN_PLAY_TO_SHOW_PACK = "number_of_ads_in_play_to_show_pack";
  // The key ends in an underscore, as the constant does. TIME_DELAY_ACTIVE_SALE_PACK also has one
  // at the end of its key, but its constant does not show it.
  static constexpr std::string_view TIME_DELAY_SHOW_POPUP_SALE_PACK_ = "time_delay_show_popup_sale_pack_";
  static constexpr std::string_view TIME_DELAY_ACTIVE_SALE_PACK = "time_delay_active_sale_pack_";
  static constexpr std::string_view CONFIG_SALE_PACK_HALLOWEEN = "config_sale_pack_halloween";
  static constexpr std::string_view CONFIG_SALE_PACK_BLACK_FRIDAY = "config_sale_pack_black_friday";
  static constexpr std::string_view CONFIG_SALE_PACK_CHRISTMAS = "config_sale_pack_christmas";
  static constexpr std::string_view CONFIG_EVENT_GAME = "config_event_game";
  static constexpr std::string_view GAME_THEME_CONFIG = "game_theme_config";
  static constexpr std::string_view TIME_COOL_DOWN_RETURN_PVP1 = "time_cool_down_return_pvp1";
  static constexpr std::string_view TIME_COOL_DOWN_REPLAY_PVP1 = "time_cool_down_replay_pvp1";
  static constexpr std::string_view SENCE_GAMEPLAY_OLD = "sence_gameplay_old";
  static constexpr std::string_view ON_OFF_PVP1 = "on_off_pvp1";
  // A complete key of its own. The DEFAULT_NUM_ITEM pattern cannot produce it, since whatever that
  // pattern yields ends in "_item".
  static constexpr std::string_view DEFAULT_NUM_ADD_STAND = "default_num_add_stand";
  static constexpr std::string_view TIME_COOL_DOWN_PVP1_TICKET = "time_cool_down_pvp1_ticket";
  static constexpr std::string_view REVIEW_IAP_VERSION = "review_iap_version";
  static constexpr std::string_view REVIEW_FUNC_VERSION = "review_func_version";
  static constexpr std::string_view TYPE_FUNC_FIRST_LOAD = "type_func_first_load";
  static constexpr std::string_view APP_OPEN_ADS_ENABLE = "app_open_ads_enable";
  static constexpr std::string_view LEVEL_START_SHOW_APP_OPEN_ADS = "level_start_show_app_open_ads";
  static constexpr std::string_view DELAY_SHOW_APP_OPEN_ADS = "delay_show_app_open_ads";
  static constexpr std::string_view ENABLE_ADMOB_COLLAPSE_BANNER = "enable_admob_collapse_banner";
};

}  // namespace pelmora
