#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "birds/level_config.h"
#include "engine/storage/files.h"

namespace pelmora {

inline constexpr int kShippedBirdLevels = 242;

// A campaign file's bird level as the repository holds it; none when the file is missing or does not read.
struct ShippedBirdLevel {
  int number = 0;
  std::optional<LevelConfig> config;
};

inline std::vector<ShippedBirdLevel> ShippedBirdLevels() {
  std::vector<ShippedBirdLevel> levels;
  for (int number = 1; number <= kShippedBirdLevels; ++number) {
    const std::optional<std::string> text =
        Files::Read(fmt::format(PELMORA_SOURCE_DIR "/assets/levels/LevelsJson/Level{}.json", number));
    levels.push_back({number, text ? LevelConfig::Parse(*text) : std::nullopt});
  }
  return levels;
}

}  // namespace pelmora
