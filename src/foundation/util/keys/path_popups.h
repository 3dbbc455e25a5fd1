/*
 * Maps popup constants to the path texts under which their templates are found. The paths are
 * relative: they start with "UI/", without a leading slash, and carry no file extension. Apart
 * from SHOP_BOX they lie under "UI/Popups/", a few of them one folder deeper. A path has to agree
 * letter for letter with the registered one, so moving or renaming a template means changing its
 * text here in the same step. The compiler cannot notice a mismatch, because to it any text is
 * valid.
 */
#pragma once

#include <string_view>

namespace pelmora {

// Where the template of each popup is registered.
struct PathPopups {
  static constexpr std::string_view POPUP_REWARD_BASE = "UI/Popups/PopupRewardBase";
  // The constant says POPUP but the template is a "Box", so the path cannot be derived from the
  // constant's name.
  static constexpr std::string_view CONFIRM_POPUP = "UI/Popups/ConfirmBox";
  static constexpr std::string_view WAITING_BOX = "UI/Popups/WaitingBox";
  static constexpr std::string_view WAITING_BOX_SMALL = "UI/Popups/WaitingBoxSmall";
  static constexpr std::string_view AD_BREAK_BOX = "UI/Popups/AdBreakBox";
  static constexpr std::string_view REWARD_IAP_BOX = "UI/Popups/RewardIAPBox";
  // Lies directly under "UI/", not under "UI/Popups/". SHOP_GAME_BOX ends in the same "ShopBox"
  // but is a different path, so the two are not interchangeable.
  static constexpr std::string_view SHOP_BOX = "UI/ShopBox";
  static constexpr std::string_view RATE_GAME_BOX = "UI/Popups/RateGameBox";
  static constexpr std::string_view REWARD_CONGRATULATION_BOX = "UI/Popups/RewardCongratulationBox";
  static constexpr std::string_view SHOP_GAME_BOX = "UI/Popups/ShopBox";
  static constexpr std::string_view CONGRATULATION_BOX = "UI/Popups/CongratulationBox";
  // Sits in the subfolder "PackBoxes", while BIG_REMOVE_ADS_BOX sits in "SalePacks". Code that
  // puts "UI/Popups/" before a bare template name would miss both.
  static constexpr std::string_view STARTER_PACK_BOX = "UI/Popups/PackBoxes/StarterPackBox";
  static constexpr std::string_view CREDIT_BOX = "UI/Popups/CreditBox";
  static constexpr std::string_view TRACKING_BOX = "UI/Popups/TrackingBox";
  static constexpr std::string_view PLAY_CAMPAIN_BOX = "UI/Popups/PlayCampainBox";
  static constexpr std::string_view REVIVE_BOX = "UI/Popups/ReviveBox";
  static constexpr std::string_view WIN_BOX = "UI/Popups/WinBox";
  static constexpr std::string_view LOSE_BOX = "UI/Popups/LoseBox";
  // The last part of the path is spelled differently from the constant. The path is what the
  // look-up sees, so it may change only together with the registered template.
  static constexpr std::string_view PAUSE_BOX = "UI/Popups/PasueBox";
  static constexpr std::string_view SETTING_BOX = "UI/Popups/SettingBox";
  static constexpr std::string_view QUIT_LEVEL_BOX = "UI/Popups/QuitLevelBox";
  static constexpr std::string_view LANGUAGE_BOX = "UI/Popups/LanguageBox";
  static constexpr std::string_view OUT_OF_HEALTH_BOX = "UI/Popups/OutOfHealthBox";
  static constexpr std::string_view BUY_ITEM_BOX = "UI/Popups/BuyItemBox";
  static constexpr std::string_view DAILY_LOGIN_BOX = "UI/Popups/DailyLoginBox";
  static constexpr std::string_view OPEN_CHEST_BOX = "UI/Popups/OpenChestBox";
  // "Sugget" stands in both the constant and the path, here and in SUGGET_LOGIN_BOX. The constant
  // can be renamed freely within the code; the path cannot.
  static constexpr std::string_view SUGGET_BUY_ITEM_BOX = "UI/Popups/SuggetBuyItemBox";
  static constexpr std::string_view SUGGET_LOGIN_BOX = "UI/Popups/SuggetLoginBox";
  static constexpr std::string_view BIG_REMOVE_ADS_BOX = "UI/Popups/SalePacks/BigRemoveAdsBox";
  static constexpr std::string_view CHEST_STAR_INFO_BOX = "UI/Popups/ChestStarInfoBox";
  static constexpr std::string_view CHEST_LEVEL_INFO_BOX = "UI/Popups/ChestLevelInfoBox";
  static constexpr std::string_view VIDEO_GIRL_BOX = "UI/Popups/VideoGirlBox";
  static constexpr std::string_view WEEKLY_CHALLEGEN_BOX = "UI/Popups/WeeklyChallegenBox";
  // A separate template from WEEKLY_CHALLEGEN_BOX, with "Tut" set before "Box". ROYAL_PASS_TUT_BOX
  // and SPACE_RACE_TUT_BOX are formed in the same way.
  static constexpr std::string_view WEEKLY_CHALLEGEN_TUT_BOX = "UI/Popups/WeeklyChallegenTutBox";
  static constexpr std::string_view COIN_CHALLENGE_BOX = "UI/Popups/CoinChallengeBox";
  static constexpr std::string_view ROYAL_PASS_BOX = "UI/Popups/RoyalPassBox";
  // Has "Active" in front of the name used by ROYAL_PASS_BOX; the two are registered as different
  // popups.
  static constexpr std::string_view ACTIVE_ROYAL_PASS_BOX = "UI/Popups/ActiveRoyalPassBox";
  static constexpr std::string_view ROYAL_PASS_TUT_BOX = "UI/Popups/RoyalPassTutBox";
  // Spelled "Diamod" in the path as well, so a search for "Diamond" does not find it.
  static constexpr std::string_view DIAMOD_CHALLENGE_BOX = "UI/Popups/DiamodChallengeBox";
  static constexpr std::string_view SPACE_RACE_CHALLENGE_BOX = "UI/Popups/SpaceRaceChallengeBox";
  static constexpr std::string_view JOIN_SPACE_RACE_BOX = "UI/Popups/JoinSpaceRaceBox";
  static constexpr std::string_view SPACE_RACE_TUT_BOX = "UI/Popups/SpaceRaceTutBox";
  static constexpr std::string_view COMPLETE_STORY_BOX = "UI/Popups/CompleteStoryBox";
  static constexpr std::string_view NOT_ENOUGH_HAMMER_BOX = "UI/Popups/NotEnoughHammerBox";
  static constexpr std::string_view EARN_MORE_HAMMER_BOX = "UI/Popups/EarnMoreHammerBox";
};

}  // namespace pelmora
