/*
 * Gathers the texts under which the game saves and reports its data, together with patterns for
 * level and map files. The constants are plain views of literals, and whoever uses them joins
 * prefixes to their endings or fills in "{0}". Changing a text does not move what was saved under
 * the old one: the old entry stays behind and the new key starts out empty. Two constants with
 * equal texts name the same entry within one store, so check a new text against the whole list.
 * Constants may be renamed freely, as only the texts are stored.
 */
#pragma once

#include <string_view>

namespace pelmora {

// Preference keys, analytics keys and file patterns. Saved games depend on every spelling; a value that ends in "_" is
// a prefix.
struct StringHelper {
  // Level and map files.
  static constexpr std::string_view PATH_CONFIG_LEVEL = "LevelsJson/Level{0}";
  // Has no underscore before the number, like PATH_CONFIG_LEVEL but unlike the two patterns that
  // follow. For level 12 it gives "NewLevel/Level12", while PATH_CONFIG_LEVEL_EASY gives
  // "Levels/Level_12".
  static constexpr std::string_view PATH_CONFIG_LEVEL_HARD = "NewLevel/Level{0}";
  static constexpr std::string_view PATH_CONFIG_LEVEL_EASY = "Levels/Level_{0}";
  // Equal to PATH_CONFIG_LEVEL_EASY, so the same number leads to the same file through either
  // constant. Giving one of them a different folder leaves the other where it is.
  static constexpr std::string_view PATH_CONFIG_LEVEL_MKT = "Levels/Level_{0}";
  static constexpr std::string_view PATH_CONFIG_MAP = "Maps/Map_{0}";

  // Progress and visits.
  static constexpr std::string_view FIRST_TIME_INSTALL = "FIRST_TIME_INSTALL";
  static constexpr std::string_view VERSION_FIRST_INSTALL = "VERSION_FIRST_INSTALL";
  static constexpr std::string_view CURRENT_LEVEL = "CURRENT_LEVEL";
  // The text of CURRENT_LEVEL is the beginning of this one. They are independent entries, so a
  // search or a clean-up that matches by beginning would catch both.
  static constexpr std::string_view CURRENT_LEVEL_PLAY = "CURRENT_LEVEL_PLAY";
  static constexpr std::string_view LAST_TIME_OPEN_GAME = "LAST_TIME_OPEN_GAME";
  // Not the same entry as FIRST_TIME_INSTALL, though the names are close; writing one leaves the
  // other unchanged.
  static constexpr std::string_view FIRST_TIME_OPEN_GAME = "FIRST_TIME_OPEN_GAME";
  static constexpr std::string_view LAST_TIME_ONLINE = "LAST_TIME_ONLINE";
  static constexpr std::string_view IS_DONE_TUT = "IS_DONE_TUT";
  static constexpr std::string_view DAYS_PLAYED = "days_played";
  // A short, general word that is easily used again by accident. It is distinct from
  // CURRENT_LEVEL, in case as well as in wording.
  static constexpr std::string_view LEVEL = "level";
  static constexpr std::string_view PIECE_DATA = "piece_data";
  static constexpr std::string_view JSON_DATA_PLAY = "json_data_play";
  static constexpr std::string_view CURRENT_SEGMENT = "current_segment";
  // Written "to_day" in two parts, whereas NUM_PLAYED_IN_DAY and other daily counts end in
  // "in_day".
  static constexpr std::string_view NUM_LOSE_LEVEL_TO_DAY = "num_lose_level_to_day";
  static constexpr std::string_view NUM_PLAYED_IN_DAY = "num_played_in_day";
  static constexpr std::string_view CURRENT_SKILL_USER = "current_skill_user";
  static constexpr std::string_view RETENTION_D = "retent_type";
  static constexpr std::string_view IQ_SCORE = "IQ_SCORE";

  // Coins, lives, boosters and chests.
  static constexpr std::string_view TIME_END_UNLIMITED_HEALTH = "time_end_unlimited_health";
  static constexpr std::string_view TIME_LAST_OVER_HEALTH = "time_last_over_health";
  static constexpr std::string_view IS_REFILL_HEALTH = "is_refill_health";
  static constexpr std::string_view CURRENT_START_CHEST = "current_start_chest";
  // The key of CURRENT_START_CHEST with "remember_" in front. Being a separate entry, it can hold
  // an older value while the current one moves on; the level chest has the same pair.
  static constexpr std::string_view REMEMBER_CURRENT_START_CHEST = "remember_current_start_chest";
  static constexpr std::string_view CURRENT_LEVEL_CHEST = "current_level_chest";
  static constexpr std::string_view REMEMBER_CURRENT_LEVEL_CHEST = "remember_current_level_chest";
  // Only the first letter is a capital, here and in HEALTH. Neither "COIN" nor "coin" is the same
  // text.
  static constexpr std::string_view COIN = "Coin";
  static constexpr std::string_view HEALTH = "Health";
  // The constant does not show that an ending has to follow. With the ending 3 the key is
  // "num_item_3"; USE_ITEM and TIME_END_UNLIMITED_ITEM are completed in the same way.
  static constexpr std::string_view NUM_ITEM = "num_item_";
  static constexpr std::string_view USE_ITEM = "use_item_";
  static constexpr std::string_view TIME_END_UNLIMITED_ITEM = "time_end_unlimited_item_";

  // Settings and consent.
  static constexpr std::string_view ONOFF_SOUND = "ONOFF_SOUND";
  static constexpr std::string_view ONOFF_MUSIC = "ONOFF_MUSIC";
  static constexpr std::string_view ONOFF_VIBRATION = "ONOFF_VIBRATION";
  static constexpr std::string_view ONOFF_NOTIFICATION = "ONOFF_NOTIFICATION";
  static constexpr std::string_view CAN_SHOW_RATE = "CAN_SHOW_RATE";
  static constexpr std::string_view LEVEL_SHOWED_RATE = "LEVEL_SHOWED_RATE";
  // "premission" is part of the saved key, here and in the next one, and so has to stay.
  static constexpr std::string_view IS_TRACKED_PREMISSION = "is_tracked_premission";
  // An entry apart from IS_TRACKED_PREMISSION, so either can be set while the other is not.
  static constexpr std::string_view IS_ACCEPT_TRACKED_PREMISSION = "is_accept_tracked_premission";
  // The key is in small letters with a single underscore, before "value", so it follows neither
  // the constant nor the style of its neighbours.
  static constexpr std::string_view GDPRContentValue = "gdprcontent_value";

  // The account and its cloud record.
  static constexpr std::string_view IS_REINSTALL_SYNC_DATA = "IS_REINSTALL_SYNC_DATA";
  // Written without any separator. LAST_TIME_SYNC is a different entry, and its key "lastTimeSync"
  // uses capitals instead, so take care not to bring the two into one style.
  static constexpr std::string_view LastTimeSyncName = "lasttimesyncname";
  static constexpr std::string_view VERSION_DATA = "version_data";
  static constexpr std::string_view AVATAR_LINK = "avatar_link";
  // The order is "flag_link" here but "link_flag" in LINK_FLAG_BOSS, so a search for one does not
  // find the other.
  static constexpr std::string_view FLAG_LINK = "flag_link";
  static constexpr std::string_view IS_LOGGED_IN = "is_logged_in";
  static constexpr std::string_view AUTH_CODE_GG = "auth_code_gg";
  static constexpr std::string_view LINKED_ID = "linked_id";
  // Mixes capitals and underscores in a way found in few other keys; the Decor entries in the
  // reserved group are similar.
  static constexpr std::string_view LAST_TIME_PLAYFAB = "Last_Time_PlayFab";
  static constexpr std::string_view LAST_TIME_SYNC = "lastTimeSync";

  // Adverts and revenue.
  static constexpr std::string_view REMOVE_ADS = "REMOVE_ADS";
  // Differs from the reserved NUMBER_OF_ADS_IN_PLAY only in the last word.
  static constexpr std::string_view NUMBER_OF_ADS_IN_DAY = "NUMBER_OF_ADS_IN_DAY";
  static constexpr std::string_view NUMBER_INTER_SHOWED = "NUMBER_INTER_SHOWED";
  static constexpr std::string_view NUMBER_REWARD_SHOWED = "NUMBER_REWARD_SHOWED";
  static constexpr std::string_view LOGGED_REVENUE_CENTS = "logged_revenue_cents";
  // Begins a set of three keys ending in "d1": a previous revenue, a revenue and a count of
  // interstitials. A second set of three, ending in "d0", follows it.
  static constexpr std::string_view PREVIOUS_REVENUE_D1 = "previous_revenue_d1";
  static constexpr std::string_view REVENUE_D1 = "revenue_d1";
  static constexpr std::string_view NUMBER_OF_DISPLAYED_INTERSTITIAL_D1 = "number_of_displayed_interstitial_d1";
  // The constants of this set end in D0_D1 but their keys end in "d0" alone. Look for the key, not
  // the constant, when matching them to recorded data.
  static constexpr std::string_view PREVIOUS_REVENUE_D0_D1 = "previous_revenue_d0";
  static constexpr std::string_view REVENUE_D0_D1 = "revenue_d0";
  static constexpr std::string_view NUMBER_OF_DISPLAYED_INTERSTITIAL_D0_D1 = "number_of_displayed_interstitial_d0";
  static constexpr std::string_view PAYING_TYPE = "retent_type";

  // Packs, offers and the daily login.
  static constexpr std::string_view IS_PACK_PURCHASED_ = "IS_PACK_PURCHASED_";
  static constexpr std::string_view NUM_OF_PURCHASED_ = "NUM_OF_PURCHASED_";
  static constexpr std::string_view IS_PACK_ACTIVATED_ = "IS_PACK_ACTIVATED_";
  static constexpr std::string_view LAST_TIME_PACK_ACTIVE_ = "LAST_TIME_PACK_ACTIVE_";
  static constexpr std::string_view LAST_TIME_PACK_SHOW_HOME_ = "LAST_TIME_PACK_SHOW_HOME_";
  // A complete key, as is LAST_TIME_OVER_SUGGET_VIDEO_REVIVE. The similar pair for buying items
  // consists of prefixes and needs an ending.
  static constexpr std::string_view CURRENT_TURN_SUGGET_VIDEO_REVIVE = "current_turn_sugget_video_revive";
  static constexpr std::string_view LAST_TIME_OVER_SUGGET_VIDEO_REVIVE = "last_time_over_sugget_video_revive";
  static constexpr std::string_view NUM_TURN_VIDEO_COIN_IN_DAY = "num_turn_video_coin_in_day";
  static constexpr std::string_view LAST_TIME_CLAIM_REWARD_DAILY_LOGIN = "last_time_claim_reward_daily_login";
  static constexpr std::string_view CURRENT_ID_DAILY_REWARD = "current_id_daily_reward";
  static constexpr std::string_view CURRENT_WEEK_DAILY_REWARD = "current_week_daily_reward";
  static constexpr std::string_view IS_CLAIMED_REWARD_DAILY_LOGIN = "is_claimed_reward_daily_login";
  // Begins with the underscore instead of ending in one, so it goes after other text: "pack"
  // followed by it gives "pack_sale".
  static constexpr std::string_view SALE_IAP = "_sale";
  // The constant lacks the underscore that its text ends in. With the ending 2 the key is
  // "current_turn_sugget_video_buy_item_2", so the turns are counted apart for different endings.
  static constexpr std::string_view CURRENT_TURN_SUGGET_VIDEO_BUY_ITEM = "current_turn_sugget_video_buy_item_";
  static constexpr std::string_view LAST_TIME_OVER_SUGGET_VIDEO_BUY_ITEM = "last_time_over_sugget_video_buy_item_";

  // The live events.
  static constexpr std::string_view IS_ACTIVE_ROYAL_PACK = "is_active_royal_pack";
  static constexpr std::string_view IS_OPENED_TUT_ROYAL_PACK = "is_opened_tut_royal_pack";
  static constexpr std::string_view IS_OPENED_TUT_COIN_CHALLENGE = "is_opened_tut_coin_challenge";
  static constexpr std::string_view IS_OPENED_TUT_DIAMOD_CHALLENGE = "is_opened_tut_diamod_challenge";
  static constexpr std::string_view CURRENT_SCORE_ELO_RACE_CHALLENGE = "current_score_elo_race_challenge";
  // "race" stands twice in the key, here and in TIME_ME_FINISH_RACE_RACE_CHALLENGE. The repetition
  // is part of the saved text.
  static constexpr std::string_view TIME_START_RACE_RACE_CHALLENGE = "time_start_race_race_challenge";
  static constexpr std::string_view IS_RACCING_RACE_CHALLENGE = "is_raccing_race_challenge";
  static constexpr std::string_view IS_FINISHED_RACE = "is_finished_race";
  static constexpr std::string_view IS_OPENED_TUT_RACE_CHALLENGE = "is_opened_tut_race_challenge";
  // Pairs with CURRENT_LEVEL_PASS_BOSS as the chest keys do with theirs: the same text with
  // "remember_" in front, stored on its own. The "me" keys form a second such pair.
  static constexpr std::string_view REMEMBER_CURRENT_LEVEL_PASS_BOSS = "remember_current_level_pass_boss";
  static constexpr std::string_view CURRENT_LEVEL_PASS_BOSS = "current_level_pass_boss";
  static constexpr std::string_view REMEMBER_CURRENT_LEVEL_PASS_ME = "remember_current_level_pass_me";
  static constexpr std::string_view CURRENT_LEVEL_PASS_ME = "current_level_pass_me";
  static constexpr std::string_view TIME_ME_FINISH_RACE_RACE_CHALLENGE = "time_me_finish_race_race_challenge";
  // Takes the index of the reward as its ending; index 4 gives
  // "is_claimed_royal_pack_index_reward_4". Changing the order of the rewards would attach old
  // claims to other rewards.
  static constexpr std::string_view IS_CLAIMED_ROYAL_PACK_INDEX_REWARD = "is_claimed_royal_pack_index_reward_";
  // The first of three prefixes that describe a boss, with NAME_BOSS and LINK_FLAG_BOSS. Use the
  // same ending for the three, or the progress, name and flag of different bosses get mixed.
  // "progess" is part of the saved text.
  static constexpr std::string_view PROGESS_BOSS_RACE_CHALLENGE = "progess_boss_race_challenge_";
  static constexpr std::string_view NAME_BOSS = "name_boss_";
  static constexpr std::string_view LINK_FLAG_BOSS = "link_flag_boss_";

  // Reserved: nothing uses these, and they must not be given to other data.
  static constexpr std::string_view IS_TUTED_RETURN = "IS_TUTED_RETURN";
  static constexpr std::string_view CURRENT_NUM_RETURN = "CURRENT_NUM_RETURN";
  static constexpr std::string_view CURRENT_NUM_ADD_STAND = "CURRENT_NUM_ADD_STAND";
  static constexpr std::string_view CURRENT_NUM_REMOVE_BOMB = "CURRENT_NUM_REMOVE_BOMB";
  static constexpr std::string_view CURRENT_NUM_REMOVE_CAGE = "CURRENT_NUM_REMOVE_CAGE";
  static constexpr std::string_view CURRENT_NUM_REMOVE_EGG = "CURRENT_NUM_REMOVE_EGG";
  static constexpr std::string_view CURRENT_NUM_REMOVE_SLEEP = "CURRENT_NUM_REMOVE_SLEEP";
  static constexpr std::string_view CURRENT_NUM_REMOVE_JAIL = "CURRENT_NUM_REMOVE_JAIL";
  static constexpr std::string_view IS_TUTED_BUY_STAND = "IS_TUTED_BUY_STAND";
  // The remote configuration has longer keys that begin with the same words in small letters. This
  // one is a separate text in capitals.
  static constexpr std::string_view ACCUMULATION_REWARD = "ACCUMULATION_REWARD";
  static constexpr std::string_view CURRENT_BIRD_SKIN = "CURRENT_BIRD_SKIN";
  static constexpr std::string_view CURRENT_BRANCH_SKIN = "CURRENT_BRANCH_SKIN";
  static constexpr std::string_view CURRENT_THEME = "CURRENT_THEME";
  static constexpr std::string_view OWNED_BIRD_SKIN = "OWNED_BIRD_SKIN";
  static constexpr std::string_view OWNED_BRANCH_SKIN = "OWNED_BRANCH_SKIN";
  static constexpr std::string_view OWNED_THEME = "OWNED_THEME";
  static constexpr std::string_view RANDOM_BIRD_SKIN_IN_SHOP = "RANDOM_BIRD_SKIN_IN_SHOP";
  static constexpr std::string_view RANDOM_BRANCH_IN_SHOP = "RANDOM_BRANCH_IN_SHOP";
  static constexpr std::string_view RANDOM_THEME_IN_SHOP = "RANDOM_THEME_IN_SHOP";
  // The closing number is part of the key and not an ending added at run time, as the text is
  // complete without a final underscore.
  static constexpr std::string_view RANDOM_BIRD_SKIN_SALE_WEEKEND_1 = "RANDOM_BIRD_SKIN_SALE_WEEKEND_1";
  static constexpr std::string_view RANDOM_BRANCH_SALE_WEEKEND_2 = "RANDOM_BRANCH_SALE_WEEKEND_2";
  static constexpr std::string_view RANDOM_THEME_SALE_WEEKEND_2 = "RANDOM_THEME_SALE_WEEKEND_2";
  // Not the same as CURRENT_BIRD_SKIN; the extra word makes it an entry of its own, as it does for
  // the branch and theme keys below.
  static constexpr std::string_view CURRENT_RANDOM_BIRD_SKIN = "CURRENT_RANDOM_BIRD_SKIN";
  static constexpr std::string_view CURRENT_RANDOM_BRANCH_SKIN = "CURRENT_RANDOM_BRANCH_SKIN";
  static constexpr std::string_view CURRENT_RANDOM_THEME = "CURRENT_RANDOM_THEME";
  static constexpr std::string_view NUM_SHOWED_ACCUMULATION_REWARD_RANDOM = "NUM_SHOWED_ACCUMULATION_REWARD_RANDOM";
  static constexpr std::string_view NUMBER_OF_ADS_IN_PLAY = "NUMBER_OF_ADS_IN_PLAY";
  static constexpr std::string_view STARTER_PACK_IS_COMPLETED = "STARTER_PACK_IS_COMPLETED";
  static constexpr std::string_view HAS_PACK_IN_WEEK_TODAY = "HAS_PACK_IN_WEEK_TODAY";
  static constexpr std::string_view HAS_PACK_WEEKEND_TODAY = "HAS_PACK_WEEKEND_TODAY";
  static constexpr std::string_view CURRENT_PACK_IN_WEEK = "CURRENT_PACK_IN_WEEK";
  static constexpr std::string_view CURRENT_PACK_WEEKEND = "CURRENT_PACK_WEEKEND";
  static constexpr std::string_view CURRENT_RANDOM_SET_SKIN = "CURRENT_RANDOM_SET_SKIN";
  static constexpr std::string_view LAST_TIME_RESET_SALE_PACK_SHOP = "LAST_TIME_RESET_SALE_PACK_SHOP";
  static constexpr std::string_view PVP_CURRENT_ROOM = "PVP_CURRENT_ROOM";
  static constexpr std::string_view MAX_RANK = "MAX_RANK";
  // Begins with the words of LAST_TIME_ONLINE but in small letters, so the two differ in case as
  // well as in length.
  static constexpr std::string_view LAST_TIME_ONLINE_HOME_DECOR = "last_time_online_home_decor";
  static constexpr std::string_view CURRENT_ID_MINI_GAME = "current_id_mini_game";
  static constexpr std::string_view BIRD_OF_PLAYER = "bird_of_player";
  // Says the same thing twice, once as "mini_game" and once as "minigame". Both spellings occur in
  // the keys below, so copy a key instead of typing it from memory.
  static constexpr std::string_view VERSION_MINI_GAME_MINIGAME = "version_mini_game_minigame";
  static constexpr std::string_view POINT_MINIGAME_CONNECT_BIRD = "point_minigame_connect_bird";
  static constexpr std::string_view LIST_REWARD_MINI_GAME_CONNECT_BIRD = "list_reward_mini_game_connect_bird";
  static constexpr std::string_view WAS_COMMPLETE_MINI_GAME_CONNECT_BIRD = "was_commplete_mini_game_connect_bird";
  static constexpr std::string_view CONNECT_BIRD_TURN_FREE = "connect_bird_turn_free";
  static constexpr std::string_view CONNECT_BIRD_TURN_BUY = "connect_bird_turn_buy";
  // Names a limit, while CURRENT_NUM_WATCH_VIDEO_IN_DAY_MINI_GAME_CONNECT_BIRD names a current
  // number; the two are separate entries.
  static constexpr std::string_view LIMIT_NUMB_WATCH_VIDEO_IN_DAY = "limit_numb_watch_video_in_day";
  static constexpr std::string_view FIRST_OPEN_CONNECT_BIRD_MINI_GAME = "first_open_connect_bird_mini_game";
  static constexpr std::string_view FIRST_SHOW_HAND = "first_show_hand";
  static constexpr std::string_view CURRENT_NUM_WATCH_VIDEO_IN_DAY_MINI_GAME_CONNECT_BIRD =
      "current_num_watch_video_in_day_mini_game_connect_bird";
  static constexpr std::string_view DATA_TO_RESET_MINI_GAME_CONNECT_BIRD = "data_to_reset_mini_game_connect_bird";
  static constexpr std::string_view FIRST_WEEK = "first_week";
  // The one prefix in the reserved group. Keeping it free means keeping free whatever begins with
  // it, not just the bare text.
  static constexpr std::string_view TIME_WATCHED_SPECIAL_VIDEO_ = "time_watched_special_video_";
  // A file pattern among the saved keys: for level 7 it gives "Levels/LevelTestLogic/Level_7", a
  // folder below the one used by PATH_CONFIG_LEVEL_EASY.
  static constexpr std::string_view PATH_CONFIG_LEVEL_TEST = "Levels/LevelTestLogic/Level_{0}";
  static constexpr std::string_view DECOR_USER_DATA = "Decor_User_Data";
  static constexpr std::string_view DECOR_ITEM_DATA = "Decor_Item_Data";
  static constexpr std::string_view DECOR_ROOM_DATA = "Decor_Room_Data";
  static constexpr std::string_view OPEN_POPUP_PVP = "open_popup_pvp";
  // Spelled "tickit" in the key, as in FREE_TICKIT_PVP, whereas the remote key for the PvP
  // cooldown says "ticket".
  static constexpr std::string_view TIME_COOLDOWN_FREE_TICKIT = "time_cooldown_free_tickit";
  static constexpr std::string_view WAS_CLAIM_REWARD_PVP = "was_claim_reward_pvp";
  static constexpr std::string_view FREE_TICKIT_PVP = "free_tickit_pvp";
  static constexpr std::string_view OPEN_POPUP_SEASON_ENDED = "open_popup_season_ended";
  // Reads like a remote setting but is listed here and not among the remote configuration keys.
  static constexpr std::string_view CONFIG_ON_OFF_HOME_DECOR = "config_on_off_home_decor";
  // Together with OWNED_DECOR_ITEM this is an entry separate from DECOR_ITEM_DATA, whose text is
  // in mixed case.
  static constexpr std::string_view USED_DECOR_ITEM = "USED_DECOR_ITEM";
  static constexpr std::string_view OWNED_DECOR_ITEM = "OWNED_DECOR_ITEM";
  static constexpr std::string_view PURCHASED_PACK = "PURCHASED_PACK";
  static constexpr std::string_view SENCE_NAME = "";
};

}  // namespace pelmora
