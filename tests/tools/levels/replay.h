/*
 * Judges a sequence of taps by a second, plain statement of the rules, so that the solver's
 * answers can be checked against it. Replay works on its own copy of the position and asks
 * IsCovered, and through it TooClose, whether each tile is free.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "levels/position.h"

namespace pelmora::levels {

enum class Outcome { Won, Lost, Unfinished, IllegalTap };

inline bool TooClose(const Tile& a, const Tile& b) {
  return std::abs(a.x - b.x) < 1.39f && std::abs(a.y - b.y) < 1.39f;
}

inline bool IsCovered(const Tile& tile, const std::vector<Tile>& tiles) {
  return !tile.loose && std::ranges::any_of(tiles, [&](const Tile& other) {
    return !other.loose && other.floor > tile.floor && TooClose(tile, other);
  });
}

// Plays taps by the rules of the game, sharing no code with the solver that it checks.
inline Outcome Replay(Position position, const Taps& taps) {
  // Lower than any floor from 0 up, so a taken tile no longer covers others.
  constexpr int kGone = -1;
  const auto isFull = [&] { return std::ssize(position.bar) >= position.barSize; };
  for (const int tap : taps) {
    Tile& tile = position.tiles.at(tap);
    if (isFull() || tile.floor == kGone || IsCovered(tile, position.tiles)) return Outcome::IllegalTap;
    tile.floor = kGone;
    position.bar.push_back(tile.kind);
    // The match goes before the bar is next tested for being full, so a third tile may take the
    // last place.
    if (std::ranges::count(position.bar, tile.kind) == 3) std::erase(position.bar, tile.kind);
  }
  if (isFull()) return Outcome::Lost;
  return taps.size() == position.tiles.size() && position.bar.empty() ? Outcome::Won : Outcome::Unfinished;
}

}  // namespace pelmora::levels
