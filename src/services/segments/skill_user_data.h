#pragma once

#include "engine/data/record.h"

namespace pelmora {

// One row of the skill table: factors on a bird level's count of birds and on its covered share.
struct SkillUserData {
  float coNumber = 0;
  float coPercentCover = 0;

  PELMORA_RECORD(coNumber, coPercentCover)
};

}  // namespace pelmora
