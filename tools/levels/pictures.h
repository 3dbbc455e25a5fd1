// The SVG pictures by which a person judges the campaign.
#pragma once

#include <span>
#include <string>

#include "levels/generator.h"

namespace pelmora::levels {

// The greedy player's win rate, level by level.
std::string DifficultyPlot(std::span<const MadeLevel> levels);

// The layouts side by side, with covered tiles dimmed as in the game.
std::string ContactSheet(std::span<const MadeLevel> levels);

}  // namespace pelmora::levels
