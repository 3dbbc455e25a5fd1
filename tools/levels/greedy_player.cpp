/*
 * Estimates how hard a level is by playing it many times with a simple player. GreedyWinRate
 * builds the heap once and reuses it for each game, while GreedyPlayerWins keeps the remaining and
 * uncovered tiles in step as Choose picks from them. The same dice serve deals and ties, so
 * results depend on the order of calls.
 */
#include "levels/greedy_player.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "levels/bar.h"

namespace pelmora::levels {
namespace {

int Choose(const TileSet& uncovered, std::span<const int> kinds, const Bar& bar, Dice& dice) {
  std::array<int, kMaxKinds + 1> inSight{};
  uncovered.ForEach([&](int tile) { ++inSight[kinds[tile]]; });

  // Best is a match that fits into the bar, then whatever comes nearest to one.
  int choice = 0;
  int equals = 0;
  std::tuple best{false, 0, 0};
  uncovered.ForEach([&](int tile) {
    const int kind = kinds[tile];
    const int gathered = std::min(kMatch, bar.Held(kind) + inSight[kind]);
    const std::tuple appeal{gathered == kMatch && bar.Missing(kind) <= bar.Room(), gathered, bar.Held(kind)};
    if (appeal < best) return;
    // The nth equal tile replaces the choice with chance 1/n, which leaves each of three equal
    // tiles a chance of 1/3 without storing them.
    equals = appeal == best ? equals + 1 : 1;
    best = appeal;
    if (dice.Below(equals) == 0) choice = tile;
  });
  return choice;
}

}  // namespace

bool GreedyPlayerWins(const Heap& heap, std::span<const int> kinds, Dice& dice) {
  TileSet left = TileSet::FirstOf(heap.Size());
  TileSet uncovered;
  const auto reveal = [&](int tile) {
    if (heap.IsUncovered(tile, left)) uncovered.Add(tile);
  };
  left.ForEach(reveal);

  Bar bar;
  while (!left.Empty() && !bar.IsFull()) {
    const int tile = Choose(uncovered, kinds, bar, dice);
    bar.Add(kinds[tile]);
    left.Remove(tile);
    uncovered.Remove(tile);
    // Only tiles below the taken one can become uncovered, and the test reads `left`, so the tile
    // must be removed first.
    heap.Below(tile).ForEach(reveal);
  }
  // A bar that fills on the last tile still counts as a loss.
  return !bar.IsFull();
}

double GreedyWinRate(const LevelFile& level, bool shuffled, int games, Dice& dice) {
  const Heap heap(level.tiles);
  std::vector<int> kinds = KindsOf(level.tiles);
  int wins = 0;
  for (int game = 0; game < games; ++game) {
    if (shuffled) kinds = Deal(heap.Size(), level.kindCount, dice);
    wins += GreedyPlayerWins(heap, kinds, dice);
  }
  return static_cast<double>(wins) / games;
}

}  // namespace pelmora::levels
