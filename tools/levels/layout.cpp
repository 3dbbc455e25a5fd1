#include "levels/layout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "levels/level_file.h"

namespace pelmora::levels {
namespace {

// How far a place is from the summit of a pile, given its distances from the two middle lines in grid steps.
using Motif = int (*)(int across, int down);

constexpr int Square(int value) { return value * value; }

constexpr std::array<Motif, 9> kMotifs = {
    [](int across, int down) { return Square(across) + Square(down); },                 // dome
    [](int across, int down) { return across + down; },                                 // diamond
    [](int across, int down) { return std::max(across, down); },                        // terraces
    [](int across, int down) { return Square(across - 4) + Square(down); },             // peaks left and right
    [](int across, int down) { return Square(across) + Square(down - 4); },             // peaks above and below
    [](int across, int down) { return Square(across - 3) + Square(down - 3); },         // four peaks
    [](int across, int down) { return std::abs(Square(across) + Square(down) - 16); },  // ring
    [](int across, int down) { return 4 * std::min(across, down) + across + down; },    // cross
    [](int across, int down) { return 4 * std::abs(across - down) + across + down; },   // saltire
};

// A floor lies on the silhouette's own spots, or half a tile off them.
constexpr std::array<Spot, 4> kShifts = {{{0, 0}, {1, 1}, {0, 1}, {1, 0}}};
constexpr int kQuarters = 4;
// Taller piles end in thin spires that leave the player no choice.
constexpr int kTallestPile = 7;
static_assert(kTallestPile <= kFloors);

// How many quarters of a tile at `spot` lie on the floor.
int Support(Spot spot, const std::vector<Spot>& floor) {
  int quarters = 0;
  for (const Spot& other : floor) {
    quarters += std::max(0, 2 - std::abs(other.row - spot.row)) * std::max(0, 2 - std::abs(other.column - spot.column));
  }
  return quarters;
}

Spot MiddleOf(const std::vector<Spot>& floor) {
  const auto [left, right] = std::ranges::minmax(floor, {}, &Spot::column);
  return {(floor.front().row + floor.back().row) / 2, (left.column + right.column) / 2};
}

// Keeps about `percent` of the spots, those nearest the summit. Equally near spots stay or go together.
void DrawIn(std::vector<Spot>& spots, int percent, const std::function<int(Spot)>& distance) {
  if (spots.empty()) return;
  std::vector<Spot> nearestFirst = spots;
  std::ranges::sort(nearestFirst, {}, distance);
  const int limit = distance(nearestFirst[(spots.size() - 1) * percent / 100]);
  std::erase_if(spots, [&](Spot spot) { return distance(spot) > limit; });
}

}  // namespace

Layout PileUp(const Silhouette& silhouette, Dice& dice) {
  const std::vector<Spot>& outline = silhouette.spots;
  const Spot middle = MiddleOf(outline);
  const Motif motif = kMotifs[dice.Below(kMotifs.size())];
  const auto distance = [&](Spot spot) {
    return motif(std::abs(spot.column - middle.column), std::abs(spot.row - middle.row));
  };
  const int floors = dice.Between(2, kTallestPile);
  const int keptPercent = dice.Between(45, 100);
  const int leastSupport = dice.Between(2, kQuarters);
  // The floors take turns between a few shifts, which gives the pile a regular weave.
  std::vector<Spot> weave(kShifts.begin() + 1, kShifts.end());
  dice.Shuffle(weave);
  weave.resize(dice.Between(1, 2));
  weave.insert(weave.begin(), kShifts.front());

  Layout layout = {outline};
  for (int floor = 1; floor < floors; ++floor) {
    const Spot shift = weave[floor % weave.size()];
    std::vector<Spot> spots;
    for (const Spot& base : outline) {
      const Spot spot{base.row + shift.row, base.column + shift.column};
      const bool hidesOne = std::ranges::binary_search(layout.back(), spot);
      if (!hidesOne && Support(spot, outline) == kQuarters && Support(spot, layout.back()) >= leastSupport) {
        spots.push_back(spot);
      }
    }
    DrawIn(spots, keptPercent, distance);
    if (std::ssize(spots) < kMatch) break;
    layout.push_back(std::move(spots));
  }
  return layout;
}

std::vector<Tile> TilesOf(const Layout& layout) {
  const Spot middle = MiddleOf(layout.front());
  std::vector<Tile> tiles;
  for (int floor = 0; floor < std::ssize(layout); ++floor) {
    for (const Spot& spot : layout[floor]) {
      tiles.push_back(
          {.x = (spot.column - middle.column) * kGridStep, .y = (middle.row - spot.row) * kGridStep, .floor = floor});
    }
  }
  return tiles;
}

}  // namespace pelmora::levels
