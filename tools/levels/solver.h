// Finds the taps that win or lose a position. The solver sees every tile, covered or not, and uses no booster.
#pragma once

#include <optional>
#include <span>

#include "levels/bar.h"
#include "levels/heap.h"
#include "levels/position.h"

namespace pelmora::levels {

// Taps that clear every tile. None when there is no way, or when a search of a few seconds finds none.
std::optional<Taps> FindWin(const Position& position);
// The same for one of many deals of a layout; `kinds` holds the kind of each tile of the heap.
std::optional<Taps> FindWin(const Heap& heap, std::span<const int> kinds, const Bar& bar = Bar());

// Taps whose last one fills the bar. None when the position cannot be lost.
std::optional<Taps> FindLoss(const Position& position);

}  // namespace pelmora::levels
