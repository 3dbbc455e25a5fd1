#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/campaign.h"
#include "levels/layout.h"

namespace pelmora::levels {

// A finished level, with what the tool reports about it.
struct MadeLevel {
  LevelId id;
  std::string silhouette;
  LevelFile file;
  double winRate = 0;  // measured afresh, in games that had no part in choosing the level
};

// Makes levels to plan. It never repeats a layout and takes the silhouettes in turn.
class Generator {
 public:
  Generator(std::vector<Silhouette> silhouettes, std::uint32_t seed);

  // Throws when no silhouette can meet the plan.
  MadeLevel Make(const LevelPlan& plan);

 private:
  std::optional<LevelFile> MakeOn(const Silhouette& silhouette, const LevelPlan& plan);
  std::optional<Layout> FindLayout(const Silhouette& silhouette, int tileCount);
  int ChooseKindCount(LevelFile level, double winRate);
  bool DealToPlan(LevelFile& level, const LevelPlan& plan);
  bool MeetsWinRate(const LevelFile& level, const LevelPlan& plan);
  bool SolverWinsEveryDeal(const LevelFile& level);

  std::vector<Silhouette> longestUnusedFirst;
  std::set<Layout> usedLayouts;
  Dice dice;
};

}  // namespace pelmora::levels
