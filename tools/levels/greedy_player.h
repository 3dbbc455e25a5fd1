// The yardstick of difficulty: a player who sees only the uncovered tiles, plans no further than the next match and
// uses no booster.
#pragma once

#include <span>

#include "levels/dice.h"
#include "levels/heap.h"
#include "levels/level_file.h"

namespace pelmora::levels {

// Plays one game; the dice settle choices that look equally good.
bool GreedyPlayerWins(const Heap& heap, std::span<const int> kinds, Dice& dice);

// The share of games won, from 0 to 1. A shuffled level is dealt anew for each game.
double GreedyWinRate(const LevelFile& level, bool shuffled, int games, Dice& dice);

}  // namespace pelmora::levels
