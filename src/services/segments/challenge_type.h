#pragma once

#include "engine/data/enum_names.h"

namespace pelmora {

// The live events. The names are part of preference keys, so they never change.
PELMORA_ENUM(ChallengeType, WeeklyChallenge, RoyalPass, CoinChallenge, DiamodChallenge, RaceSpaceChallenge);

}  // namespace pelmora
