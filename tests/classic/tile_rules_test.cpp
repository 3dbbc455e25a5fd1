/*
 * Plays the tile rules on small boards with no scene behind them. Tiles are named by their index
 * in the list given to TileRules; Take moves one into the bar, TakeMatch clears a three, and Undo
 * and Revive bring tiles back. Except in the cover and hint tests, tiles stand two units apart on
 * one floor, so that none covers another.
 */
#include "classic/play/tile_rules.h"

#include <gtest/gtest.h>

namespace pelmora::classic {
namespace {

using Where = BoardTile::Where;

BoardTile At(float x, float y, int floor, int kind) { return {.at = {x, y}, .floor = floor, .kind = kind}; }

TEST(TileRulesTest, ATileIsCoveredByAnyHigherTileThatOverlapsIt) {
  // Tile 1 is 0.7 away from tiles 0 and 2 on each axis and covers both, although it lies two
  // floors above them.
  const TileRules rules({At(0, 0, 0, 0), At(0.7f, 0.7f, 2, 1), At(1.4f, 0, 0, 2), At(-1.4f, -1.4f, 1, 3)});
  EXPECT_TRUE(rules.IsCovered(0));
  EXPECT_TRUE(rules.IsCovered(2));
  EXPECT_FALSE(rules.IsCovered(1));
  // Neighbours one pitch apart only touch.
  EXPECT_FALSE(rules.IsCovered(3));
}

TEST(TileRulesTest, ATakenTileJoinsItsKindAndThreeLeaveTogether) {
  TileRules rules({At(0, 0, 0, 1), At(2, 0, 0, 2), At(4, 0, 0, 1), At(6, 0, 0, 1)});
  EXPECT_EQ(rules.Take(0), 0);
  EXPECT_EQ(rules.Take(1), 1);
  // Take returns the place in the bar. This tile goes in beside tile 0 of its own kind and pushes
  // tile 1 along, so the order is 0, 2, 1.
  EXPECT_EQ(rules.Take(2), 1);
  EXPECT_EQ(rules.Bar(), (std::vector{0, 2, 1}));
  EXPECT_FALSE(rules.TakeMatch());
  rules.Take(3);
  EXPECT_EQ(rules.TakeMatch(), (std::vector{0, 2, 3}));
  EXPECT_EQ(rules.Bar(), (std::vector{1}));
  EXPECT_EQ(rules.At(3).where, Where::Gone);
  // A tile that has left the game cannot be taken again.
  EXPECT_FALSE(rules.Take(3));
}

TEST(TileRulesTest, SevenPlacesWithNoThreeOfAKindLose) {
  std::vector<BoardTile> tiles;
  // Kinds run 0, 1, 2, 3, 0, 1, 2 over the first seven tiles, so none reaches three.
  for (int i = 0; i < 8; ++i) tiles.push_back(At(static_cast<float>(i) * 2, 0, 0, i % 4));
  TileRules rules(tiles);
  for (int i = 0; i < 7; ++i) rules.Take(i);
  EXPECT_TRUE(rules.IsLost());
  EXPECT_FALSE(rules.Take(7));
  EXPECT_FALSE(rules.IsWon());
}

// Undo brings back only the tile that went in last, and not one that has already left in a three.
TEST(TileRulesTest, UndoReturnsTheLastTileWhileItIsInTheBar) {
  TileRules rules({At(0, 0, 0, 1), At(2, 0, 0, 1), At(4, 0, 0, 2), At(6, 0, 0, 1)});
  rules.Take(0);
  rules.Take(2);
  EXPECT_EQ(rules.Undo(), 2);
  EXPECT_EQ(rules.At(2).where, Where::Floor);
  rules.Take(1);
  rules.Take(3);
  ASSERT_TRUE(rules.TakeMatch());
  EXPECT_EQ(rules.Undo(), std::nullopt);
  EXPECT_TRUE(rules.Bar().empty());
}

TEST(TileRulesTest, AHintCompletesTheKindThatTheBarHoldsMostOf) {
  // The bar will hold tiles 1 and 2, both of kind 2, so tile 5 alone completes the three. It lies
  // over tile 4 and is itself free.
  TileRules rules({At(0, 0, 0, 1), At(2, 0, 0, 2), At(4, 0, 0, 2), At(6, 0, 0, 1), At(8, 0, 0, 1), At(8.7f, 0, 1, 2)});
  rules.Take(1);
  rules.Take(2);
  EXPECT_EQ(rules.Hint(), (std::vector{5}));
}

TEST(TileRulesTest, AReviveEmptiesTheLastPlacesOntoTheBoard) {
  std::vector<BoardTile> tiles;
  for (int i = 0; i < 7; ++i) tiles.push_back(At(static_cast<float>(i) * 2, 0, 0, i % 4));
  TileRules rules(tiles);
  for (int i = 0; i < 7; ++i) rules.Take(i);
  ASSERT_TRUE(rules.IsLost());
  // Three of the seven tiles leave the bar, and four remain.
  EXPECT_EQ(rules.Revive(3).size(), 3u);
  EXPECT_FALSE(rules.IsLost());
  EXPECT_EQ(rules.Bar().size(), 4u);
}

}  // namespace
}  // namespace pelmora::classic
