#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/tile_rules.h"
#include "engine/data/record.h"

namespace pelmora {

// So many tiles of one kind leave the bar together.
using tile_rules::kMatchSize;
constexpr int kTileKinds = 20;
// No level comes near this: the largest shipped file, of 150 tiles, takes under 6 KB. A larger one is refused before it
// is parsed, which for a file of 240,000 tiles took more than a minute.
constexpr size_t kMostLevelFileBytes = 256 * 1024;

// One tile of a level file: its place within its floor, the floor (z) and the index of its kind (w).
struct TilePosition {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  int Floor() const { return static_cast<int>(z); }
  int Kind() const { return static_cast<int>(w); }

  PELMORA_RECORD(x, y, z, w)
};

// A level file.
struct LevelDataConfigs {
  Vec2 lvScale;
  // Where the board starts out on a screen of 9:16, a wider one and a narrower one.
  Vec2 lvPos_9_16;
  Vec2 lvPos_3_4;
  Vec2 lvPos_1_2;
  std::vector<TilePosition> listTilePosition;
  // The number of kinds.
  int listItemOnMap = 0;
  // 0 normal, 1 hard, 2 legendary.
  int idHardMode = 0;

  // By resource path. None when the file is missing, and, with a line saying why, when it is damaged: too large, not
  // a JSON object, or with a member of the wrong kind.
  static std::optional<LevelDataConfigs> Load(const std::string& path);

  Vec2 PositionOn(Vec2 screenSize) const;
  // Why the level cannot be played on a board of so many floors, if it cannot.
  std::optional<std::string> FindFault(int floors, bool isShuffled) const;

  PELMORA_RECORD(lvScale, lvPos_9_16, lvPos_3_4, lvPos_1_2, listTilePosition, listItemOnMap, idHardMode)
};

// The resource path of a level's file.
std::string LevelPath(int level);
// The text of a level file, of either line, by its resource path below `levels/` ("LevelsJson/Level7.json"). None, with
// a line, when it is missing or larger than any level can be.
std::optional<std::string> ReadLevelFile(const std::string& resource);
// A shuffled level ignores the kinds in its file, and deals them anew for each play.
bool IsShuffledLevel(int level);
// The kinds that a shuffled level draws from: three of each, then further triples until there is one for every tile.
std::vector<int> MakeKindPool(int kinds, int tiles);

}  // namespace pelmora
