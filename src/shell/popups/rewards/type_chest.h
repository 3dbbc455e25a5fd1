#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// Whose chest it is, which decides its look.
enum class TypeChest {
  StarChest,
  LevelChest,
  DailyLoginChest,
  ChestFreeRoyalPass,
  ChestIAPRoyalPass,
  CoinChest,
  DiamodChest_1,
  DiamodChest_2,
  DiamodChest_3,
  RaceSpaceRank_1,
  RaceSpaceRank_2,
  RaceSpaceRank_3,
  StoryChest,
};
constexpr int kChestTypeCount = static_cast<int>(TypeChest::StoryChest) + 1;

// Its skin in the rig "chest".
std::string_view ChestSkin(TypeChest type);
// Its closed picture, for whatever promises the chest.
std::string ChestSprite(TypeChest type);

}  // namespace pelmora
