/*
 * Names the level files, reads and writes them as JSON, and deals kinds to tiles. Read and ToJson
 * share the same keys, with a tile's floor stored as z and its kind as w, so a change to one needs
 * the same change in the other.
 */
#include "levels/level_file.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pelmora::levels {
namespace {

constexpr int kFirstOfHardSet = 10;
constexpr int kLastOfHardSet = 50;

}  // namespace

std::string LevelId::Path() const {
  return fmt::format("{}/Level{}.json", hardSet ? "NewLevel" : "LevelsJson", number);
}

// In the campaign, levels 101 to 150 and those from 201 on are shuffled.
bool LevelId::IsShuffled() const { return hardSet || (number > 100 && number <= 150) || number > 200; }

std::vector<LevelId> AllLevels() {
  std::vector<LevelId> ids;
  for (int number = 1; number <= kLastLevel; ++number) ids.push_back({number, false});
  for (int number = kFirstOfHardSet; number <= kLastOfHardSet; ++number) ids.push_back({number, true});
  return ids;
}

LevelFile LevelFile::Read(const std::filesystem::path& path) {
  std::ifstream stream(path);
  if (!stream) throw std::runtime_error("Cannot read " + path.string());
  const nlohmann::json json = nlohmann::json::parse(stream);
  LevelFile level{.kindCount = json.at("listItemOnMap"), .hardMode = json.at("idHardMode")};
  for (const nlohmann::json& tile : json.at("listTilePosition")) {
    level.tiles.push_back({.x = tile.at("x"), .y = tile.at("y"), .floor = tile.at("z"), .kind = tile.at("w")});
  }
  return level;
}

std::string LevelFile::ToJson() const {
  std::vector<std::string> entries;
  for (const Tile& tile : tiles) {
    // Three significant digits are kept, so 12.34 is written as 12.3 and a level read back can
    // differ slightly from the one in memory.
    entries.push_back(fmt::format(R"({{"x":{:.3g},"y":{:.3g},"z":{},"w":{}}})", tile.x, tile.y, tile.floor, tile.kind));
  }
  // The game scales and centres the board itself, so the placement is the same in every file.
  return fmt::format(R"({{"lvScale":{{"x":1.25,"y":1.25,"z":1}},"lvPos_9_16":{0},"lvPos_3_4":{0},"lvPos_1_2":{0},)"
                     R"("listItemOnMap":{1},"idHardMode":{2},"listTilePosition":[{3}]}})"
                     "\n",
                     R"({"x":0,"y":0,"z":0})", kindCount, hardMode, fmt::join(entries, ","));
}

std::vector<int> Deal(int tileCount, int kindCount, Dice& dice) {
  std::vector<int> pool;
  for (int kind = 0; kind < kindCount; ++kind) pool.insert(pool.end(), kMatch, kind);
  // After one match of each kind, further matches run from the highest kind down to 1 and start
  // over, passing over kind 0. With matches of three, 4 kinds and 21 tiles give kind 0 three tiles
  // and the others six.
  for (int kind = kindCount - 1; std::ssize(pool) < tileCount; kind = kind > 1 ? kind - 1 : kindCount - 1) {
    pool.insert(pool.end(), kMatch, kind);
  }
  dice.Shuffle(pool);
  // The cut drops tiles when the pool is larger than the board, which can leave some kinds without
  // a full match.
  pool.resize(tileCount);
  return pool;
}

}  // namespace pelmora::levels
