#pragma once

#include <vector>

#include "engine/data/record.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {

// The player's rating within one weekend: it follows the places won, and decides how fast the next rivals are.
class EloRaceChallenge {
 public:
  struct EloCondition {
    // The place, from 1.
    int top = 0;
    int scoreEloAdd = 0;

    PELMORA_RECORD(top, scoreEloAdd)
  };

  struct EloModel {
    // Each is drawn by itself, so a tier may come more than once.
    std::vector<int> GetTierBossSpawn(int numBoss) const;

    int eloID = 0;
    std::vector<int> tierBossSpawn;
    // Both included.
    int minEloScore = 0;
    int maxEloScore = 0;
    std::vector<EloCondition> conditions;

    PELMORA_RECORD(eloID, tierBossSpawn, minEloScore, maxEloScore, conditions)
  };

  struct EloData {
    static EloData Load();

    std::vector<EloModel> elos;

    PELMORA_RECORD(elos)
  };

  explicit EloRaceChallenge(EloData data = EloData::Load()) : elosData(std::move(data)) {}

  PELMORA_STORED(int, CurrentScoreElo, StringHelper::CURRENT_SCORE_ELO_RACE_CHALLENGE);
  static void ResetData() { SetCurrentScoreElo(0); }

  // The tier that holds the rating, or else the first.
  const EloModel& GetRankElo() const;
  void ChangeScoreElo(int topEvent) const;

 private:
  EloData elosData;
};

}  // namespace pelmora
