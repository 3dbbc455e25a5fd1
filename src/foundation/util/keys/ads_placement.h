/*
 * Supplies the advert placement names as compile-time text, split into two nested structs so that
 * a call site shows which kind of advert it means. Nothing here runs or holds changing state. The
 * constants view string literals, so they stay valid for the whole run and can be passed on
 * without a copy.
 */
#pragma once

#include <string_view>

namespace pelmora {

// The placement that is named with each request for an advert.
struct AdsPlacement {
  struct Interstitials {
    // "campain" is spelled this way in the values as well as in the names. A respelled value would
    // be a different placement to whatever receives it, whereas renaming only the constant changes
    // nothing at run time.
    static constexpr std::string_view LEVEL_CAMPAIN_FAIL = "level_campain_fail";
    static constexpr std::string_view RESUME_CAMPAIN = "resume_campain";
    static constexpr std::string_view STAY_ON_QUIT_POPUP_CAMPAIN = "stay_on_quit_popup_campain";
    static constexpr std::string_view QUIT_LEVEL_CAMPAIN = "quit_level_campain";
    static constexpr std::string_view NEXT_LEVEL_CAMPAIN = "next_level_campain";
    static constexpr std::string_view REPLAY_LEVEL_CAMPAIN = "replay_level_campain";
    static constexpr std::string_view CLOSE_BOX = "close_box";
  };

  struct VideoReward {
    static constexpr std::string_view REVIVE_VIDEO = "revive_video";
    // The closing underscore is part of the text; VIDEO_COIN_IN_SHOP has none.
    static constexpr std::string_view VIDEO_IN_SHOP = "video_in_shop_";
    static constexpr std::string_view VIDEO_COIN_IN_SHOP = "video_coin_in_shop";
    static constexpr std::string_view ADD_HEALTH = "add_health";
    static constexpr std::string_view VIDEO_GIRL = "video_girl";
    static constexpr std::string_view X_REWARD = "x_reward";
    static constexpr std::string_view X_COIN_WIN_LEVEL = "x_coin_win_level";
    static constexpr std::string_view BUY_ITEM_VIDEO_NORMAL = "buy_item_video_normal";
    static constexpr std::string_view BUY_ITEM_IN_POPUP_SUGGET = "buy_item_in_popup_sugget";
  };
};

}  // namespace pelmora
