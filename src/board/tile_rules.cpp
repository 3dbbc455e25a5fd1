/*
 * Answers questions about the bar, undo, stars and winning from plain values, and changes nothing
 * it is given.
 */
#include "board/tile_rules.h"

namespace pelmora::tile_rules {
namespace {

constexpr float kThreeStarPercent = 60;
constexpr float kTwoStarPercent = 30;

}  // namespace

int PlaceInBar(std::span<const BarPlace> bar, int kind) {
  // Searches from the right, leaving tiles included. In a bar of kinds 4, 7, 7, 2 a new 7 goes to
  // index 3, and a 9 goes to the end, index 4.
  for (int index = static_cast<int>(bar.size()); index > 0; --index) {
    if (bar[index - 1].kind == kind) return index;
  }
  return static_cast<int>(bar.size());
}

std::vector<int> TripleOf(std::span<const BarPlace> bar, int kind) {
  std::vector<int> triple;
  for (int index = 0; index < std::ssize(bar) && std::ssize(triple) < kMatchSize; ++index) {
    if (bar[index].kind == kind && !bar[index].isLeaving) triple.push_back(index);
  }
  // Two of a kind are no match, so a partial find is dropped. Tiles still moving do count towards
  // the three.
  if (std::ssize(triple) < kMatchSize) triple.clear();
  return triple;
}

bool IsBarFull(int held, int places) { return held >= places; }

std::optional<int> TakeBack(std::span<const BarPlace> byArrival) {
  if (byArrival.empty()) return std::nullopt;
  const BarPlace& last = byArrival.back();
  if (last.isMoving || last.isLeaving) return std::nullopt;
  return static_cast<int>(byArrival.size()) - 1;
}

std::vector<int> TakeBackAll(std::span<const BarPlace> byArrival) {
  std::vector<int> order;
  for (int index = static_cast<int>(byArrival.size()) - 1; index >= 0; --index) {
    if (!byArrival[index].isLeaving) order.push_back(index);
  }
  return order;
}

// Both limits are inclusive: 60 gives three stars, 30 gives two, and 29.9 gives one, which is also
// the least.
int StarsFor(float percentLeft) {
  if (percentLeft >= kThreeStarPercent) return 3;
  return percentLeft >= kTwoStarPercent ? 2 : 1;
}

bool IsCleared(int onFloors, int inBar, int inCraneRow) { return onFloors == 0 && inBar == 0 && inCraneRow == 0; }

}  // namespace pelmora::tile_rules
