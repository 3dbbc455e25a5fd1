#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "levels/level_file.h"

namespace pelmora::levels {

// What one level should be like.
struct LevelPlan {
  LevelId id;
  std::string silhouette;  // empty leaves the choice to the generator
  int tiles = 0;
  int kinds = 0;       // 0 for as many as give the win rate
  double winRate = 1;  // of the greedy player
  int hardMode = 0;
  bool endsInTriple = false;  // the last three tiles, at which tutorials point, are of one kind
};

// The plan of every level, worked out from the tuning file.
struct Campaign {
  std::uint32_t seed = 0;
  std::vector<LevelPlan> plans;

  static Campaign Read(const std::filesystem::path& path);
};

}  // namespace pelmora::levels
