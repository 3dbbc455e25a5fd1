#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/system/run_records.h"
#include "foundation/profile/gift_type.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {

// The player's profile. Each value is a preference of its own, read when asked for and written at once, so whatever
// one part of the game writes, every other sees.
class UseProfile : public Component {
 public:
  // What the profile keeps for one run only.
  struct Run {
    // Raised when coins or lives are written.
    Signal<> evtCoinChange;
    // A suggested purchase was taken; adverts shown since the last pack offer.
    bool hadBuySuggest = false;
    int NumberOfAdsInPlay = 0;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  // Progress. `CurrentLevel` is the next level to win, `CurrentLevelPlay` the level file in play.
  PELMORA_STORED(int, CurrentLevel, StringHelper::CURRENT_LEVEL, 1);
  PELMORA_STORED(int, CurrentLevelPlay, StringHelper::CURRENT_LEVEL_PLAY, 1);
  PELMORA_STORED(int, IQScore, StringHelper::IQ_SCORE);
  PELMORA_STORED(int, NumberLoseLevelInDay, StringHelper::NUM_LOSE_LEVEL_TO_DAY);
  PELMORA_STORED(int, ScorePvP, "ScorePvP");
  PELMORA_STORED(std::string, PieceData, StringHelper::PIECE_DATA);
  PELMORA_STORED(std::string, JsonDataPlay, StringHelper::JSON_DATA_PLAY);
  static std::string CurrentLevelMode() { return "Normal"; }

  // Coins. The `Sync` setter tells nobody; it is for applying a cloud record.
  static int Coin();
  static void SetCoin(int value);
  static int CoinSync() { return Coin(); }
  static void SetCoinSync(int value);

  // Lives. Reading refills them if they ran out long enough ago, once this run's tuning is known; writing is ignored
  // while they are unlimited.
  static int Health();
  static void SetHealth(int value);
  // As saved, with no refill: for a record that may be read before this run's refill time is known.
  static int StoredHealth();
  // Brings lives up to the cap. Lives above it, from a reward, are never taken away.
  static void FillHealth();
  static bool IsUnlimitedHealth();
  static void AddTimeEndUnlimitedHealth(int seconds);
  PELMORA_STORED(DateTime, TimeEndUnlimitedHealth, StringHelper::TIME_END_UNLIMITED_HEALTH);
  PELMORA_STORED(DateTime, TimeLastOverHealth, StringHelper::TIME_LAST_OVER_HEALTH);
  PELMORA_STORED(bool, IsRefillHealth, StringHelper::IS_REFILL_HEALTH);
  // The paid side of the royal pass, which raises the cap of lives.
  PELMORA_STORED(bool, IsActiveRoyalPack, StringHelper::IS_ACTIVE_ROYAL_PACK);
  // Notes now as the start of the refill, unless its clock is running already.
  static void StartRefillClock();

  // Boosters. `fallback` counts only for a type that has no starting amount.
  static int GetNumItem(GiftType type, int fallback = kDefaultNumItem);
  static void SetItem(GiftType type, int amount);
  // Spending an unlimited booster costs nothing.
  static void AddItem(GiftType type, int amount);
  // Whether the booster is chosen for the next level. Reading clears the choice of one that has run out.
  static bool IsUseItem(GiftType type);
  static void UseItem(GiftType type, bool isOn);
  // Never true for undo, magnet, shuffle and crane.
  static bool IsUnlimitedItem(GiftType type);
  static DateTime GetTimeEndUnlimitedItem(GiftType type);
  static void SetTimeEndUnlimitedItem(GiftType type, int64_t binaryDate);
  static void AddTimeEndUnlimitedItem(GiftType type, int seconds);

  // Videos watched for a booster, and when their cap was reached.
  static int GetCurrentTurnSuggetBuyItemVideo(GiftType type);
  static void SetTurnSuggetBuyItemVideo(GiftType type, int turns);
  static void AddTurnSuggetBuyItemVideo(GiftType type, int turns);
  static DateTime GetLastTimeOverSuggetVideoBuyItem(GiftType type);
  static void SetLastTimeOverSuggetVideoBuyItem(GiftType type, DateTime time);

  // Settings. The first three take effect as they are set.
  static bool OnVibration();
  static void SetOnVibration(bool isOn);
  static bool OnSound();
  static void SetOnSound(bool isOn);
  static bool OnMusic();
  static void SetOnMusic(bool isOn);
  PELMORA_STORED(bool, OnNotification, StringHelper::ONOFF_NOTIFICATION, true);

  // Prompts and consent.
  PELMORA_STORED(bool, CanShowRate, StringHelper::CAN_SHOW_RATE, true);
  PELMORA_STORED(int, LevelShowedRate, StringHelper::LEVEL_SHOWED_RATE);
  PELMORA_STORED(bool, IsTrackedPremission, StringHelper::IS_TRACKED_PREMISSION);
  PELMORA_STORED(bool, IsAcceptTracker, StringHelper::IS_ACCEPT_TRACKED_PREMISSION);
  PELMORA_STORED(bool, GDPRContentValue, StringHelper::GDPRContentValue, false, Versioning::Uncounted);

  // Visits. `RetentionD` and `PayingType` share one stored value.
  PELMORA_STORED(bool, IsFirstInstall, "IsFirstInstall", false, Versioning::Uncounted);
  PELMORA_STORED(bool, IsFirstTimeInstall, StringHelper::FIRST_TIME_INSTALL, true);
  PELMORA_STORED(DateTime, FirstTimeOpenGame, StringHelper::FIRST_TIME_OPEN_GAME);
  PELMORA_STORED(DateTime, LastTimeOpenGame, StringHelper::LAST_TIME_OPEN_GAME);
  PELMORA_STORED(DateTime, LastTimeOnline, StringHelper::LAST_TIME_ONLINE);
  PELMORA_STORED(int, DaysPlayed, StringHelper::DAYS_PLAYED, 1);
  PELMORA_STORED(int, NumPlayedInDay, StringHelper::NUM_PLAYED_IN_DAY, 0, Versioning::Uncounted);
  PELMORA_STORED(int, PayingType, StringHelper::PAYING_TYPE);
  PELMORA_STORED_NOT_NEGATIVE(int, RetentionD, StringHelper::RETENTION_D);

  // Adverts and their revenue.
  PELMORA_STORED(bool, IsRemoveAds, StringHelper::REMOVE_ADS);
  PELMORA_STORED(int, NumberOfAdsInDay, StringHelper::NUMBER_OF_ADS_IN_DAY);
  PELMORA_STORED(int, NumberInterShowed, StringHelper::NUMBER_INTER_SHOWED);
  PELMORA_STORED(int, NumberRewardShowed, StringHelper::NUMBER_REWARD_SHOWED);
  PELMORA_STORED(int, NumberOfDisplayedInterstitialD0_D1, StringHelper::NUMBER_OF_DISPLAYED_INTERSTITIAL_D0_D1);
  PELMORA_STORED(int, NumberOfDisplayedInterstitialD1, StringHelper::NUMBER_OF_DISPLAYED_INTERSTITIAL_D1);
  PELMORA_STORED(bool, LoggedRevenueCents, StringHelper::LOGGED_REVENUE_CENTS);
  PELMORA_STORED_NOT_NEGATIVE(int, PreviousRevenueD0_D1, StringHelper::PREVIOUS_REVENUE_D0_D1);
  PELMORA_STORED_NOT_NEGATIVE(int, PreviousRevenueD1, StringHelper::PREVIOUS_REVENUE_D1);
  PELMORA_STORED_NOT_NEGATIVE(float, RevenueD0_D1, StringHelper::REVENUE_D0_D1);
  PELMORA_STORED_NOT_NEGATIVE(float, RevenueD1, StringHelper::REVENUE_D1);

  // Who the player is.
  PELMORA_STORED(std::string, NamePlayer, "FB_NAME_v2");
  PELMORA_STORED(std::string, AvatarLink, StringHelper::AVATAR_LINK);
  PELMORA_STORED(int, AvatarIDLocal, "Avatar_ID");
  PELMORA_STORED(std::string, FlagLink, StringHelper::FLAG_LINK);
  PELMORA_STORED(std::string, PlayFabId, "PlayFabId");
  PELMORA_STORED(std::string, LinkedId, StringHelper::LINKED_ID);
  PELMORA_STORED(bool, IsLoggedIn, StringHelper::IS_LOGGED_IN);
  static bool IsLoggedInByFBorGG() { return IsLoggedIn(); }
  // A secret: it is kept in the keyring.
  static std::string AuthCodeGG();
  static void SetAuthCodeGG(const std::string& code);

  // The cloud record. The two dates are kept as ISO text, and read as the earliest date until they are set.
  PELMORA_STORED(int64_t, VersionData, StringHelper::VERSION_DATA, 0, Versioning::Uncounted);
  PELMORA_STORED(bool, IsReInstallSyncData, StringHelper::IS_REINSTALL_SYNC_DATA, true);
  static int64_t LastTimeSync() { return Stored<int64_t>(StringHelper::LAST_TIME_SYNC).Get(); }
  static DateTime LastTimeSyncName();
  static void SetLastTimeSyncName(DateTime time);
  static DateTime LastTimePlayFab();
  static void SetLastTimePlayFab(DateTime time);

 private:
  static constexpr int kDefaultNumItem = 5;
};

}  // namespace pelmora
