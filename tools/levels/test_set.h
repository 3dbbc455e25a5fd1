// The set of test levels that the benches' statistics read: what stands in each of the first campaign levels' gardens.
#pragma once

#include <string>

#include "levels/bird_fields.h"

namespace pelmora::levels {

// The campaign levels that the set covers, from 1.
inline constexpr int kTestSetLevels = 99;

// The test file's path below the folder of levels, as in "LevelsM/Level0007.json".
std::string TestSetPath(int level);

// The level's seconds and the elements of its garden: each kind of bird ("k0" to "k9") with its number of birds, then
// each kind of obstacle with its number.
std::string TestSetJson(const BirdFields& fields);

}  // namespace pelmora::levels
