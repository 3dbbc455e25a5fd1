#pragma once

#include <vector>

namespace pelmora::levels {

// The distance between neighbouring tiles of a floor. Tiles closer than this on both axes overlap.
inline constexpr float kPitch = 1.4f;
// Every tile lies on a grid of this step.
inline constexpr float kGridStep = kPitch / 2;
inline constexpr int kBarSize = 7;
// So many tiles of one kind leave the bar together.
inline constexpr int kMatch = 3;
inline constexpr int kMaxKinds = 20;

// A tile that is not in the bar, in the units of its floor.
struct Tile {
  float x = 0;
  float y = 0;
  int floor = 0;
  int kind = 0;        // 0 to kMaxKinds, so that both a level's kind indexes and item types fit
  bool loose = false;  // lies in the crane row, where it neither covers nor is covered
};

// A level at some moment of play.
struct Position {
  std::vector<Tile> tiles;
  std::vector<int> bar;  // the kinds of the tiles in the bar
  int barSize = kBarSize;
};

// Indexes into `Position::tiles`, in the order to tap them.
using Taps = std::vector<int>;

inline std::vector<int> KindsOf(const std::vector<Tile>& tiles) {
  std::vector<int> kinds;
  for (const Tile& tile : tiles) kinds.push_back(tile.kind);
  return kinds;
}

}  // namespace pelmora::levels
