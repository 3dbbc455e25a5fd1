/*
 * Finds the tier whose range holds the stored rating, and moves the rating by what that tier gives
 * for a finishing place. The rating is shared static state; an instance owns just the table.
 */
#include "events/race/elo_race_challenge.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/assets.h"
#include "foundation/util/saturating.h"

namespace pelmora {

std::vector<int> EloRaceChallenge::EloModel::GetTierBossSpawn(int numBoss) const {
  std::vector<int> tiers(numBoss);
  for (int& tier : tiers) tier = tierBossSpawn.at(Random::Index(tierBossSpawn.size()));
  return tiers;
}

EloRaceChallenge::EloData EloRaceChallenge::EloData::Load() {
  return FromJson<EloData>(Assets::ReadJson("data/race_rating.json"));
}

const EloRaceChallenge::EloModel& EloRaceChallenge::GetRankElo() const {
  const int rating = CurrentScoreElo();
  for (const EloModel& tier : elosData.elos) {
    if (tier.minEloScore <= rating && rating <= tier.maxEloScore) return tier;
  }
  // Reached by a rating outside all ranges, or in a gap between two. An empty table throws here.
  return elosData.elos.at(0);
}

void EloRaceChallenge::ChangeScoreElo(int topEvent) const {
  const std::vector<EloCondition>& conditions = GetRankElo().conditions;
  const auto condition = std::ranges::find(conditions, topEvent, &EloCondition::top);
  // A place that the tier does not list leaves the rating alone.
  if (condition == conditions.end()) return;
  const int rating = SaturatingAdd(CurrentScoreElo(), condition->scoreEloAdd);
  // The cap is the last tier's upper bound, so the highest tier must come last in the table. A
  // rating of 20 with a change of -50 ends at 0.
  SetCurrentScoreElo(std::max(0, std::min(rating, elosData.elos.back().maxEloScore)));
}

}  // namespace pelmora
