#pragma once

#include "engine/data/enum_names.h"

namespace pelmora {

// Every kind of reward and item. The names end preference keys and are sent to analytics, so they never change.
// The boosters: ReturnItem is undo, MangetItem the magnet, FanItem shuffle and IceItem the crane.
PELMORA_ENUM(GiftType, None, Coin, Health, RemoveAds, ReturnItem, MangetItem, FanItem, IceItem, LightElectricItem,
             AddTimeItem, LightElectricInGame, AddTimeInGame, StarCampain, IQ, WeeklyChallgeneItem,
             X2WeeklyChallgeneItem, CoinChallengeItem, DiamodChallengeItem, AddSlotItem, RoyalChestFree_1 = 50,
             RoyalChestFree_2, RoyalChestFree_3, RoyalChestFree_4, RoyalChestFree_5, RoyalChestFree_6, RoyalChestIAP_1,
             RoyalChestIAP_2, RoyalChestIAP_3, RoyalChestIAP_4, RoyalChestIAP_5, RoyalChestIAP_6, RoyalPassItem,
             Max8Health, GoldName, HammerStory);

// Why a resource moved. The name is the placement that analytics sees.
PELMORA_ENUM(Reason, none, daily_login, open_chest_star, open_chest_level, in_campain_level, reward_revive_box,
             video_gird, weekly_challenge, royal_pass_free, royal_pass_iap, coin_challenge, diamod_challenge,
             race_space_challenge, complete_story, x_coin_end_level, in_sugget_start_level);

// Whether a resource was gained or spent.
PELMORA_ENUM(ActionGiftType, Source, Sink);

}  // namespace pelmora
