/*
 * Finds, reads and checks level files, and makes the pool of kinds for a level. LevelPath turns a
 * number into a path, and Load reads and parses that file, returning nullopt on failure. Load does
 * not call FindFault, so a level that parses may still be unplayable until that has been asked;
 * there nullopt means that no fault was found.
 */
#include "board/level_data_configs.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "services/config/remote_config_controller.h"

namespace pelmora {
namespace {

constexpr int kFirstOfHardSet = 10;
constexpr int kLastOfHardSet = 50;
constexpr int kFirstShuffled = 101;
constexpr int kLastShuffled = 150;
constexpr int kAlwaysShuffledFrom = 201;

// The switch is read only for levels 10 to 50, both included, and is off by default. LevelPath and
// IsShuffledLevel both ask here, so the choice of file and of shuffling agree.
bool IsFromHardSet(int level) {
  return level >= kFirstOfHardSet && level <= kLastOfHardSet &&
         RemoteConfigController::GetBoolConfig(RemoteConfigKeys::ENABLE_HARD_LEVEL_SET, false);
}

// Indexes are stored as floats and cut toward zero.
bool IsIndexBelow(float index, int count) { return index > -1 && index < static_cast<float>(count); }

}  // namespace

std::optional<LevelDataConfigs> LevelDataConfigs::Load(const std::string& path) {
  const std::optional<std::string> text = ReadLevelFile(path + ".json");
  if (!text) return std::nullopt;
  Log::Debug("{}", *text);
  LevelDataConfigs level;
  const std::optional<std::string> fault = ReadWhole(*text, level);
  if (!fault) return level;
  Log::ErrorOnce(fmt::format("The level file {} is damaged: {}", path, *fault));
  return std::nullopt;
}

Vec2 LevelDataConfigs::PositionOn(Vec2 screenSize) const {
  // Compares the screen with 9:16 without dividing. 1080 x 1920 gives 17280 - 17280 = 0; 1536 x
  // 2048 gives 6144, which is wider; 1080 x 2340 gives -3780, which is narrower.
  const float excessWidth = screenSize.x * 16 - screenSize.y * 9;
  if (excessWidth == 0) return lvPos_9_16;
  return excessWidth > 0 ? lvPos_3_4 : lvPos_1_2;
}

std::optional<std::string> LevelDataConfigs::FindFault(int floors, bool isShuffled) const {
  const size_t tiles = listTilePosition.size();
  if (tiles == 0) return "it has no tiles";
  if (tiles % kMatchSize != 0) return fmt::format("Số phần tử phải là x3: {}", tiles);
  // With a single kind MakeKindPool stops after one set, so a shuffled level with more tiles than
  // that needs two kinds.
  const int fewestKinds = isShuffled && tiles > kMatchSize ? 2 : 1;
  if (listItemOnMap < fewestKinds || listItemOnMap > kTileKinds) return fmt::format("it has {} kinds", listItemOnMap);
  for (const TilePosition& tile : listTilePosition) {
    // With 3 floors, 2.9 passes as floor 2 and -0.5 as floor 0, while 3 is refused.
    if (!IsIndexBelow(tile.z, floors)) return fmt::format("there is no floor {}", tile.z);
    // In a shuffled level w goes unchecked, so it must not be used as a kind there.
    if (!isShuffled && !IsIndexBelow(tile.w, listItemOnMap)) return fmt::format("there is no kind {}", tile.w);
  }
  return std::nullopt;
}

std::optional<std::string> ReadLevelFile(const std::string& resource) {
  const std::string name = "levels/" + resource;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(Assets::PathOf(name), error);
  // When the size cannot be read, the limit is skipped and the outcome is left to ReadText.
  if (!error && size > kMostLevelFileBytes) {
    Log::ErrorOnce(fmt::format("The level file {} is refused unread: it holds {} bytes, and no level comes near {}",
                               resource, size, kMostLevelFileBytes));
    return std::nullopt;
  }
  return Assets::ReadText(name);
}

std::string LevelPath(int level) {
  return fmt::format("{}/Level{}", IsFromHardSet(level) ? "NewLevel" : "LevelsJson", level);
}

bool IsShuffledLevel(int level) {
  return IsFromHardSet(level) || level >= kAlwaysShuffledFrom || (level >= kFirstShuffled && level <= kLastShuffled);
}

// Each kind gets one full set first, even if that makes the pool longer than tiles. With 3 kinds
// and room for five sets, the sets are 0, 1, 2, then 2, 1.
std::vector<int> MakeKindPool(int kinds, int tiles) {
  std::vector<int> pool;
  for (int kind = 0; kind < kinds; ++kind) pool.insert(pool.end(), kMatchSize, kind);
  // Downwards, over and over, and never kind 0.
  for (int extra = 0; kinds > 1 && std::ssize(pool) < tiles; ++extra) {
    // The test for more than one kind also keeps this remainder from dividing by zero.
    pool.insert(pool.end(), kMatchSize, kinds - 1 - extra % (kinds - 1));
  }
  return pool;
}

}  // namespace pelmora
