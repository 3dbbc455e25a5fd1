/*
 * Reads every shipped level and checks its layout, that it can be won and lost, and how hard it
 * is. Wins and losses found by the solver are played again by Replay, which shares no code with
 * it; difficulty is the share of games that a greedy player wins. The dice have fixed seeds, so
 * the measured rates do not change from run to run.
 */
#include <gtest/gtest.h>

#include "levels/greedy_player.h"
#include "levels/level_file.h"
#include "levels/solver.h"
#include "tools/levels/replay.h"

namespace pelmora::levels {
namespace {

LevelFile Shipped(LevelId id) { return LevelFile::Read(PELMORA_SOURCE_DIR "/assets/levels/" + id.Path()); }

using Shape = std::set<std::array<long, 3>>;

// The tiles up to a floor, in grid steps.
Shape ShapeOf(const LevelFile& level, int topFloor) {
  // Rounding to whole grid steps keeps small float differences from making two equal layouts look
  // distinct. Kinds are left out, so the same layout with other kinds counts as the same.
  Shape shape;
  for (const Tile& tile : level.tiles) {
    if (tile.floor <= topFloor)
      shape.insert({std::lround(tile.x / kGridStep), std::lround(tile.y / kGridStep), tile.floor});
  }
  return shape;
}

// Needs at least three tiles, which the caller asserts first. The order by floor is checked at
// once because the first and last tiles then stand for the lowest and highest floor.
void ExpectSoundLayout(const std::vector<Tile>& tiles) {
  EXPECT_TRUE(std::ranges::is_sorted(tiles, {}, &Tile::floor));
  EXPECT_EQ(tiles.front().floor, 0);
  EXPECT_LT(tiles.back().floor, kFloors);
  for (auto tile = tiles.begin(); tile != tiles.end(); ++tile) {
    EXPECT_NEAR(std::remainder(tile->x, kGridStep), 0, 0.001);
    EXPECT_NEAR(std::remainder(tile->y, kGridStep), 0, 0.001);
    // Looks only at the tiles before this one, so each pair is compared once and no tile with
    // itself.
    EXPECT_TRUE(std::none_of(tiles.begin(), tile,
                             [&](const Tile& other) { return other.floor == tile->floor && TooClose(*tile, other); }));
  }
  // Tutorials point at the last three.
  for (const Tile& tile : std::span(tiles).last(3)) EXPECT_FALSE(IsCovered(tile, tiles));

  // Within eight tiles each way, the camera leaves a tile a ninth of a 9:16 screen's width.
  const auto [left, right] = std::ranges::minmax(tiles, {}, &Tile::x);
  const auto [bottom, top] = std::ranges::minmax(tiles, {}, &Tile::y);
  EXPECT_EQ(left.x, -right.x);
  // Measured between centres: eight tiles in a row have their outer centres 7 pitches apart, and
  // the 0.1 leaves room for rounding.
  EXPECT_LT(std::max(right.x - left.x, top.y - bottom.y), 7.1 * kPitch);
}

TEST(ShippedLevels, AreSoundDistinctAndCanBeWonAndLost) {
  std::set<Shape> layouts;
  std::set<Shape> silhouettes;
  for (const LevelId id : AllLevels()) {
    SCOPED_TRACE(id.Path());
    const LevelFile level = Shipped(id);
    ASSERT_GE(std::ssize(level.tiles), 3 * level.kindCount);
    EXPECT_LE(level.tiles.size(), 150u);
    EXPECT_LE(level.kindCount, kMaxKinds);
    EXPECT_LT(std::ranges::max(KindsOf(level.tiles)), level.kindCount);
    EXPECT_EQ(level.hardMode, Shipped({id.number}).hardMode) << "the home screen marks a level by the campaign's file";
    ExpectSoundLayout(level.tiles);
    // The insertion fails for a layout that an earlier level already has.
    EXPECT_TRUE(layouts.insert(ShapeOf(level, kFloors)).second);
    silhouettes.insert(ShapeOf(level, 0));

    const Position start{.tiles = level.tiles};
    // When the solver finds nothing, no taps are played, which ends as Unfinished and fails the
    // expectation instead of throwing.
    EXPECT_EQ(Replay(start, FindWin(start).value_or(Taps{})), Outcome::Won);
    EXPECT_EQ(Replay(start, FindLoss(start).value_or(Taps{})), Outcome::Lost);
  }
  EXPECT_EQ(layouts.size(), 283u);
  EXPECT_GE(silhouettes.size(), 40u);

  const LevelFile first = Shipped({1});
  for (const Tile& tile : std::span(first.tiles).last(3)) EXPECT_EQ(tile.kind, first.tiles.back().kind);
}

TEST(ShippedLevels, NearlyEveryDealOfAShuffledOneCanBeWon) {
  Dice dice(2);
  for (const LevelId id : AllLevels()) {
    if (!id.IsShuffled()) continue;
    const LevelFile level = Shipped(id);
    // The heap is built once per level; only the kinds dealt onto it change, a hundred times.
    const Heap heap(level.tiles);
    int wins = 0;
    for (int deal = 0; deal < 100; ++deal) wins += FindWin(heap, Deal(heap.Size(), level.kindCount, dice)).has_value();
    EXPECT_GE(wins, 98) << id.Path();
  }
}

TEST(ShippedLevels, GrowHarderInWaves) {
  Dice dice(3);
  // Indexed by the level's number, so entry 0 stays unused.
  std::vector<double> rate(kLastLevel + 1);
  for (int number = 1; number <= kLastLevel; ++number) {
    const LevelId id{number};
    rate[number] = GreedyWinRate(Shipped(id), id.IsShuffled(), 150, dice);
  }
  for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) EXPECT_GE(rate[number], 0.95) << number;

  const auto meanOfFifty = [&](int first) { return std::reduce(&rate[first], &rate[first + 50]) / 50; };
  // Compares levels 51 to 100 with 1 to 50, 101 to 150 with 51 to 100, and 191 to 240 with 141 to
  // 190.
  for (const int first : {51, 101, 191}) EXPECT_LT(meanOfFifty(first), meanOfFifty(first - 50)) << first;

  int peaks = 0;
  // Stops before the last level because each hard level is compared with the next. If that one is
  // won 75% of the time, the hard one must stay under 65%.
  for (int number = 2; number < kLastLevel; ++number) {
    if (Shipped({number}).hardMode == 0) continue;
    ++peaks;
    EXPECT_LT(rate[number], rate[number + 1] - 0.1) << number;
    EXPECT_GT(rate[number + 1], 0.7) << number;
  }
  EXPECT_GT(peaks, 40);
}

}  // namespace
}  // namespace pelmora::levels
