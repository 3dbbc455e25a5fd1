#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birds/level_config.h"
#include "engine/system/run_records.h"

namespace pelmora {

// The developer's checks of bird level files: each broken rule gives one line, in the level designers' own words.
class Createlevel2 {
 public:
  // When set, a bird level of this run is built from this text in place of its file.
  static std::optional<std::string>& JsonLevel() { return ThisRun().jsonLevel; }

  // Plays the given text as the next bird level.
  static void Go(std::string text);
  // Checks a level typed in as text, as level 0; false, with nothing checked, when it is no level record.
  static bool CheckLevel(std::string_view text);
  // The lines for one level; none when it passes. Stops early, as the rules say, at a goal kind listed twice.
  static std::vector<std::string> CheckLevelHandle(const LevelConfig& levelConfig, int level);
  // Logs a header and the lines of every level file from 1 to `maxLevel` that exists.
  static void TestAllLevel(int maxLevel);

 private:
  struct Run {
    std::optional<std::string> jsonLevel;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

}  // namespace pelmora
