#pragma once

#include <string>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/data/record.h"

namespace pelmora {

PELMORA_ENUM(TypeCombo, Cool, Great, Excellent, Perfect, Fantastic, Lengendary);

// One step of the combo chain. The steps are in data/combos.json.
struct ComboData {
  TypeCombo typeCombo = TypeCombo::Cool;
  int score = 0;
  // The seconds that the chain then waits for the next match.
  float timeSpace = 1;
  std::string iconCombo;
  float pitchSound = 1;
  // The share of the star timer that the match gives back.
  float timeBonusPercent = 0;

  // In the player's language.
  std::string Praise() const;

  PELMORA_RECORD(typeCombo, score, timeSpace, iconCombo, pitchSound, timeBonusPercent)
};

// One match: when in the level it was made, and what it scored.
struct DataScore {
  float timeAdd = 0;
  int score = 0;

  PELMORA_RECORD(timeAdd, score)
};

// The matches of one level.
struct DataScoreLevelJsonModel {
  int level = 0;
  std::vector<DataScore> scores;

  PELMORA_RECORD(level, scores)
};

// The matches of many levels, as a JSON document.
struct DataScoreLevelJson {
  std::vector<DataScoreLevelJsonModel> data;

  PELMORA_RECORD(data)
};

}  // namespace pelmora
