/*
 * Gives each chest type one of five skin names and builds the sprite's name from the same choice,
 * so rig and picture agree.
 */
#include "shell/popups/rewards/type_chest.h"

namespace pelmora {

std::string_view ChestSkin(TypeChest type) {
  using enum TypeChest;
  switch (type) {
    case StarChest:
    case DailyLoginChest:
    case ChestIAPRoyalPass:
    case DiamodChest_3: return "purple";
    case DiamodChest_2:
    case RaceSpaceRank_2: return "blue";
    case ChestFreeRoyalPass:
    case DiamodChest_1:
    case RaceSpaceRank_3: return "green";
    case RaceSpaceRank_1:
    case StoryChest: return "red";
    // These leave the switch for "wood", as would a value outside the enum.
    case LevelChest:
    case CoinChest: break;
  }
  return "wood";
}

std::string ChestSprite(TypeChest type) { return std::string("icon/chest_").append(ChestSkin(type)); }

}  // namespace pelmora
