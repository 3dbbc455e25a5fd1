#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/data/enum_names.h"
#include "engine/system/run_records.h"

namespace pelmora {

struct ConfigItemShopData;
struct ConfigPackData;

// The front end's settings and economy: coins, boosters, sound and music, the wheel, daily rewards, its lessons and the
// best stars per level. Every setter writes its key at once. The board's enumerations and the piggy bank, which the
// main game shares, are Configs (board/configs.h).
class FrontEndConfigs {
 public:
  PELMORA_NESTED_ENUM(ITEMHELP_TYPE, UNDO, SUGGEST, SHUFFLE);
  PELMORA_NESTED_ENUM(SHOPITEM, COIN, UNDO, SUGGEST, SHUFFLE);
  PELMORA_NESTED_ENUM(COUNTDOWN_TIME_TYPE, END);
  PELMORA_NESTED_ENUM(TUT, TUT_NEXTLEVEL_LEVEL1, TUT_TOUCHSPIN_LEVEL5);
  // The names are the store's product ids.
  PELMORA_NESTED_ENUM(IAP_ID, brimvale_starter_pack, piggy_bank, removead, removead_and_combo10, combo_10, undo_10,
                      suggest_10, shuffle_10, coin_1000, special_offer, mega_bundle, master_bundle, coin_150, coin_500,
                      tile_special_offer);

  static constexpr int TIME_SPIN = 86400;
  static constexpr int MAX_LEVEL = 1000;
  static constexpr int DAILY_VIDEOCOIN_MAX = 10;
  static constexpr int PRICE_COIN_REVIVE = 100;
  static constexpr int interstitialAd_levelShowAd = 2;
  static constexpr int interstitialAd_SHOW_WIN_INTERVAL = 2;
  static constexpr int interstitialAd_SHOW_LOSE_INTERVAL = 2;
  static constexpr int interstitialAd_SHOW_PAUSE_INTERVAL = 1;

  // What the front end keeps for one run, read from its keys.
  struct Run {
    int currCoin = 0;
    bool isSound = true;
    bool isMusic = true;
    int currLevel = 1;
    int currSelectLevel = 1;
    std::map<int, int> currDic_LevelStars;
    bool isHackMode = false;
    int SPIN_PRICE = 150;
    int CHEST_STAR_MAX = 15;
    int COIN_PRICE_ITEM = 100;
    int interstitialAd_countWin = 0;
    int interstitialAd_countLose = 0;
    int interstitialAd_countPause = 0;
    Signal<int> OnChangeCoin;
    Signal<> OnChangeSpin_LastTime;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  static void SetCoin(int amount);
  static int GetCoin();
  static void BuySucces_ItemShop(const ConfigItemShopData& item);
  static int GetCount_ItemHelp(ITEMHELP_TYPE type);
  static void SetCount_ItemHelp(ITEMHELP_TYPE type, int count);
  static SHOPITEM ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE type);
  static int GetCountItem_Pack_ItemType(SHOPITEM kind, const ConfigPackData& pack);

  static void SetSound(bool value);
  static void SetMusic(bool value);
  static void GetSound();
  static void GetMusic();
  static void SetRemoveAd();
  static bool GetRemoveAd();
  static void SetRate();
  static bool GetRate();
  static void SetBuyIAP(IAP_ID id);
  static bool GetBuyIAP(IAP_ID id);

  static void SetLevelStar(int level, int stars);
  static void GetLevelStar();
  static int LevelStar(int level);
  static int GetCountStars();
  static void SetChestCountStar(int count);
  static int GetChestCountStar();
  static void SetCurrLevel(int level);
  static void GetCurrLevel();

  static void SetTut_1_Finished();
  static void SetTut_2_Finished();
  static void SetTut_3_Finished();
  static void SetTut_4_Finished();
  static bool GetTut_1_Finished();
  static bool GetTut_2_Finished();
  static bool GetTut_3_Finished();
  static bool GetTut_4_Finished();
  static void SetTut_Finished(TUT tut);
  static bool GetTut_Finished(TUT tut);

  static int64_t GetTimeStamp();
  static void SetSpin_LastTime();
  static int64_t GetSpinLastTime();
  static bool CheckSpinAvaiable();
  static int GetCurrDayTime();
  static std::string FormatTime(int seconds);

  static void SetDaily_FreeCoin();
  static bool CheckDaily_FreeCoin();
  static void SetDaily_VideoCoin();
  static bool CheckDaily_VideoCoin();
  static int GetDaily_VideoCoin_Count();
  static void SetDaily_VideoCoin_Count(int count);
  static void SetDaily_VideoCoin_AddCount();
  static void SetDaily_FreeRevive();
  static int GetDaily_FreeRevive();
  static bool CheckDaily_FreeRevive() { return true; }
};

// One thing a shop cell, a pack or a prize grants.
struct ConfigItemShopData {
  FrontEndConfigs::SHOPITEM shopItemType = FrontEndConfigs::SHOPITEM::COIN;
  int countItem = 0;
  // The coins that buying it for coins costs.
  int price = 0;
};

// A store product and what it holds.
struct ConfigPackData {
  FrontEndConfigs::IAP_ID idPack = FrontEndConfigs::IAP_ID::brimvale_starter_pack;
  std::vector<ConfigItemShopData> configItemShopDatas;
};

// The tuning of the star meter.
struct ConfigLevelGame {
  float timeA = 5;
  static constexpr float scoreInterval_Decrease = 1;
  static constexpr float scoreInterval_Increase = 3;
  std::vector<float> listScrore_Stars{0, 25, 50, 75};
};

// The best stars per level as they are stored: a JSON array of "level_stars" texts. Entries that do not parse are
// skipped, and a level listed twice keeps its higher count.
std::map<int, int> ParseLevelStars(std::string_view text);
std::string FormatLevelStars(const std::map<int, int>& stars);

}  // namespace pelmora
