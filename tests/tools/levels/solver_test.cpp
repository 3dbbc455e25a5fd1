/*
 * Checks the solver on hand-made stacks, where the order of taps is forced, and on small random
 * positions, where a search of all orders tells whether a win or a loss exists. What the solver
 * finds there is played through Replay.
 */
#include "levels/solver.h"

#include <gtest/gtest.h>

#include "levels/level_file.h"
#include "tools/levels/replay.h"

namespace pelmora::levels {
namespace {

// One tile on another, the first kind on top, so that there is only one order to take them in.
std::vector<Tile> Stack(const std::vector<int>& kinds) {
  std::vector<Tile> tiles;
  // For three kinds the floors are 3, 2 and 1, all at the same place.
  for (const int kind : kinds) tiles.push_back({.floor = static_cast<int>(kinds.size() - tiles.size()), .kind = kind});
  return tiles;
}

// Whether some order of single taps ends in the outcome, found by trying them all.
bool CanEnd(const Position& position, Outcome wanted, Taps& taps, std::set<std::set<int>>& seen) {
  const Outcome outcome = Replay(position, taps);
  if (outcome != Outcome::Unfinished) return outcome == wanted;
  // Orders of the same taps leave the same tiles, and the same bar contents, since a kind leaves
  // the bar in threes whatever the order. One visit per set is therefore enough. On success the
  // taps are left holding the way.
  if (!seen.emplace(taps.begin(), taps.end()).second) return false;
  for (int tile = 0; tile < std::ssize(position.tiles); ++tile) {
    taps.push_back(tile);
    if (CanEnd(position, wanted, taps, seen)) return true;
    taps.pop_back();
  }
  return false;
}

TEST(LevelSolver, TheTileThatFillsTheBarMustCompleteAMatch) {
  EXPECT_TRUE(FindWin({.tiles = Stack({1, 2, 3}), .bar = {1, 1, 2, 2, 3, 3}}));

  // The bar has one place left, and the 20 on top fills it without a match: lost at the first tap.
  // With eight places the 1, 2 and 3 below can still clear their pairs.
  Position blocked{.tiles = Stack({20, 1, 2, 3, 20, 20}), .bar = {1, 1, 2, 2, 3, 3}};
  EXPECT_FALSE(FindWin(blocked));
  EXPECT_EQ(FindLoss(blocked), Taps{0});
  blocked.barSize = 8;
  EXPECT_EQ(FindWin(blocked), (Taps{0, 1, 2, 3, 4, 5}));
}

TEST(LevelSolver, ATileInTheCraneRowNeitherCoversNorIsCovered) {
  // Loose 0 frees the 1 beneath it, and loose 1 is free itself though under the 4. Either way the
  // 1 can go first and make room in the bar.
  for (const int loose : {0, 1}) {
    Position position{.tiles = Stack({4, 1, 2, 3, 4, 4}), .bar = {1, 1, 2, 2, 3, 3}};
    position.tiles[loose].loose = true;
    EXPECT_EQ(Replay(position, FindWin(position).value()), Outcome::Won) << loose;
  }
}

TEST(LevelSolver, FindsAWinOrALossExactlyWhenThereIsOne) {
  Dice dice(7);
  std::map<std::pair<Outcome, bool>, int> cases;
  for (int round = 0; round < 60; ++round) {
    // Twelve tiles allow at most 4096 sets of taps, few enough to try them all.
    Position position{.barSize = dice.Between(4, 7)};
    for (const int kind : Deal(12, dice.Between(3, 4), dice)) {
      position.tiles.push_back(
          {.x = dice.Below(5) * kGridStep, .floor = static_cast<int>(position.tiles.size()), .kind = kind});
    }
    for (const Outcome wanted : {Outcome::Won, Outcome::Lost}) {
      const std::optional<Taps> found = wanted == Outcome::Won ? FindWin(position) : FindLoss(position);
      Taps taps;
      // Made anew for each outcome: sets marked in the search for a win would cut short the search
      // for a loss.
      std::set<std::set<int>> seen;
      ASSERT_EQ(found.has_value(), CanEnd(position, wanted, taps, seen)) << round;
      if (found) EXPECT_EQ(Replay(position, *found), wanted) << round;
      ++cases[{wanted, found.has_value()}];
    }
  }
  // Two outcomes, each found in some rounds and impossible in others.
  EXPECT_EQ(cases.size(), 4u) << "the rounds should hold positions with and without each outcome";
}

}  // namespace
}  // namespace pelmora::levels
