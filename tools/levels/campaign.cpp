/*
 * Turns the tuning file into one plan per level, in the order AllLevels gives. Read parses the
 * JSON once and passes it to PlanOf, which takes early levels from a table and computes later ones
 * from a trend scaled by a repeating wave.
 */
#include "levels/campaign.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pelmora::levels {
namespace {

using Tuning = nlohmann::json;

// A value of the trend, which runs straight from one of its points to the next.
double TrendAt(const Tuning& trend, const char* key, int level) {
  // The points must ascend by level and number at least two. Past the last point the final segment
  // runs on, since lerp extrapolates.
  std::size_t next = 1;
  while (next + 1 < trend.size() && trend[next].at("level") < level) ++next;
  const Tuning& from = trend.at(next - 1);
  const Tuning& to = trend.at(next);
  const double start = from.at("level");
  const double end = to.at("level");
  return std::lerp(from.at(key).get<double>(), to.at(key).get<double>(), (level - start) / (end - start));
}

LevelPlan PlanOf(LevelId id, const Tuning& tuning) {
  LevelPlan plan{.id = id, .endsInTriple = !id.IsShuffled() && id.number <= tuning.at("lastOpeningTriple")};
  const Tuning& opening = tuning.at("opening");
  if (id.number <= std::ssize(opening)) {
    const Tuning& chosen = opening[id.number - 1];
    plan.tiles = chosen.at("tiles");
    // A hard-set level takes only the tile count here, so its win rate stays 1 and the generator
    // chooses its kinds.
    if (id.hardSet) return plan;
    plan.silhouette = chosen.at("silhouette");
    plan.kinds = chosen.at("kinds");
    return plan;
  }

  const Tuning& beat = tuning.at("wave").at((id.number - 1) % tuning.at("wave").size());
  double size = beat.at("size");
  double strain = beat.at("strain");
  if (id.hardSet) {
    size *= tuning.at("hardSet").at("size").get<double>();
    strain *= tuning.at("hardSet").at("strain").get<double>();
  }
  const auto lessons = tuning.at("lessons").get<std::vector<int>>();
  // Any rate to the power 0 is 1, so a lesson is planned as a sure win.
  if (std::ranges::count(lessons, id.number) > 0) strain = 0;

  // Rounds to whole matches: with matches of three, 50 tiles at size 1.1 make 55, then 54.
  plan.tiles = kMatch * static_cast<int>(std::lround(TrendAt(tuning.at("trend"), "tiles", id.number) * size / kMatch));
  // A strain of 2 is as hard as winning two levels of the trend in a row.
  plan.winRate = std::pow(TrendAt(tuning.at("trend"), "winRate", id.number), strain);
  plan.hardMode = beat.at("hardMode");
  return plan;
}

}  // namespace

Campaign Campaign::Read(const std::filesystem::path& path) {
  std::ifstream stream(path);
  if (!stream) throw std::runtime_error("Cannot read " + path.string());
  const Tuning tuning = Tuning::parse(stream);
  Campaign campaign{.seed = tuning.at("seed")};
  for (const LevelId id : AllLevels()) campaign.plans.push_back(PlanOf(id, tuning));
  return campaign;
}

}  // namespace pelmora::levels
