#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/dice.h"
#include "levels/position.h"

namespace pelmora::levels {

inline constexpr int kLastLevel = 242;
inline constexpr int kFloors = 10;

// Names a level file. The hard set stands in for some of the campaign while a remote switch is on.
struct LevelId {
  int number = 1;
  bool hardSet = false;

  // Below the folder of levels, as in "LevelsJson/Level7.json".
  std::string Path() const;
  // Whether the game ignores the file's kinds and deals them anew for each play.
  bool IsShuffled() const;
};

// The campaign in order, then the hard set.
std::vector<LevelId> AllLevels();

// What a level file holds.
struct LevelFile {
  std::vector<Tile> tiles;  // floor by floor from the lowest, which is the drawing order
  int kindCount = 0;
  int hardMode = 0;

  // Throws when the file is missing or malformed.
  static LevelFile Read(const std::filesystem::path& path);
  std::string ToJson() const;
};

// A kind for each tile, from the same pool that the game deals a shuffled level from.
std::vector<int> Deal(int tileCount, int kindCount, Dice& dice);

}  // namespace pelmora::levels
