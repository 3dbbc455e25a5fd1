// What the player owns and how far they have come, by name, in every line of the game at once: a line that is not
// running reads its defaults.
#pragma once

#include <map>
#include <string>

namespace pelmora::drive {

using Counts = std::map<std::string, int>;

// Coins, lives, hammers and boosters of the main game, the bird line and the front end.
Counts TakeOwned();

// What is owned, with the levels reached, the stars and coins put by for a chest or the piggy bank, the IQ score
// and the skill system's records.
Counts TakeProgress();

// "coins 5 → 7, lives 3 → 2", for the names whose counts differ.
std::string DescribeChange(const Counts& from, const Counts& to);

}  // namespace pelmora::drive
