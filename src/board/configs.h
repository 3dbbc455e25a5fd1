#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/data/enum_names.h"
#include "engine/system/run_records.h"

namespace pelmora {

struct ConfigItemShopData;
struct ConfigPackData;

// The tile board's enumerations and state, the piggy bank that every merge feeds, and what the classic front end keeps.
// The front end's half is defined in classic/configs.cpp.
class Configs {
 public:
  // The picture on a tile. The number names its sprite; the last four are the collectibles of the live events.
  PELMORA_NESTED_ENUM(ITEM_TYPE, ITEM_1 = 1, ITEM_2, ITEM_3, ITEM_4, ITEM_5, ITEM_6, ITEM_7, ITEM_8, ITEM_9, ITEM_10,
                      ITEM_11, ITEM_12, ITEM_13, ITEM_14, ITEM_15, ITEM_16, ITEM_17, ITEM_18, ITEM_19, ITEM_20,
                      ITEM_EGG, ITEM_ROYAL, ITEM_COIN, ITEM_DIAMOND);
  PELMORA_NESTED_ENUM(ITEMTILE_STATE, START, START_TO_FLOOR, FLOOR, HOVER, MOVE_TO_SLOT, SLOT);
  // The name is the folder of the tile sprites.
  PELMORA_NESTED_ENUM(THEME_TYPE, fruits, test);
  // The side from which a floor enters.
  PELMORA_NESTED_ENUM(START_MOVE_TYPE, TOP, LEFT, RIGHT, BOTTOM);
  PELMORA_NESTED_ENUM(GAME_STATE, START, PLAYING, SHOP, PAUSE, END, WIN, LOSE, REWARD);

  // The piggy bank, which every merge feeds. It can be bought from its minimum up.
  static constexpr int ADD_PIGGYBANK_COIN = 5;
  static constexpr int PIGGYBANK_COIN_MAX = 2000;
  static constexpr int PIGGYBANK_COIN_MIN = 1000;
  static constexpr int PIGGYBANK_COIN_xVALUE = 1;

  // What the board, the piggy bank and the front end keep for one run.
  struct Run {
    // The board.
    THEME_TYPE currTheme = THEME_TYPE::fruits;
    GAME_STATE gameState = GAME_STATE::START;

    int currPiggyBankCoin = 0;
    Signal<> OnChange_PiggyBank_Coin;

    // The front end's economy, read from its keys.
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

  static void AddPiggyBank_Coin();
  static void SetPiggyBank(int amount);
  static int GetPiggyBank();

  // The front end's own economy. Every setter writes its key at once.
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
  Configs::SHOPITEM shopItemType = Configs::SHOPITEM::COIN;
  int countItem = 0;
  // The coins that buying it for coins costs.
  int price = 0;
};

// A store product and what it holds.
struct ConfigPackData {
  Configs::IAP_ID idPack = Configs::IAP_ID::brimvale_starter_pack;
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
