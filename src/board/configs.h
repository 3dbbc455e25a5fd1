#pragma once

#include "engine/core/signal.h"
#include "engine/data/enum_names.h"
#include "engine/system/run_records.h"

namespace pelmora {

// The tile board's enumerations and state, and the piggy bank that every merge feeds. The front end's own settings and
// economy are FrontEndConfigs (classic/front_end_configs.h).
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

  // What the board and the piggy bank keep for one run.
  struct Run {
    // The board.
    THEME_TYPE currTheme = THEME_TYPE::fruits;
    GAME_STATE gameState = GAME_STATE::START;

    int currPiggyBankCoin = 0;
    Signal<> OnChange_PiggyBank_Coin;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  static void AddPiggyBank_Coin();
  static void SetPiggyBank(int amount);
  static int GetPiggyBank();
};

}  // namespace pelmora
