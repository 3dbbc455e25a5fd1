#pragma once

#include <optional>
#include <span>
#include <vector>

namespace pelmora {

// The tile board's rules, apart from its nodes: the components ask these and act on the answers.
namespace tile_rules {

// So many tiles of one kind leave the bar together.
inline constexpr int kMatchSize = 3;

// One place of the bar, from left to right, or in the order in which the tiles came.
struct BarPlace {
  int kind = 0;
  // Still flying in.
  bool isMoving = false;
  // Already one of a triple.
  bool isLeaving = false;
};

// Where a tile of this kind goes: just after the last of its kind, or else at the end.
int PlaceInBar(std::span<const BarPlace> bar, int kind);

// The places of the first three of this kind that are not leaving yet, or none while there are fewer.
std::vector<int> TripleOf(std::span<const BarPlace> bar, int kind);

// Counts the tiles that have come and not yet left, those in flight included: a tile that completes a triple has left.
bool IsBarFull(int held, int places);

// Undo takes back the tile that came last, and nothing while that one is moving or leaving.
std::optional<int> TakeBack(std::span<const BarPlace> byArrival);

// Taking back every tile goes from the latest to the earliest, past those that are leaving.
std::vector<int> TakeBackAll(std::span<const BarPlace> byArrival);

// The grade for a share of the star timer that is left, in percent.
int StarsFor(float percentLeft);

// The level is won once no tile is left on a floor, in the bar or in the crane's row.
bool IsCleared(int onFloors, int inBar, int inCraneRow);

}  // namespace tile_rules

using tile_rules::StarsFor;

}  // namespace pelmora
