/*
 * Pins down the rules of the tile bar as plain functions over a list of places, with no scene or
 * clock: where a tile goes in, which three leave, when the bar is full and what undo may take. The
 * cases share one helper that spells a bar as text, so each rule can be tried on tiles that are
 * landed, in flight or leaving.
 */
#include "board/tile_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pelmora::tile_rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A bar written as letters, one a kind: a capital is a tile that has landed, a small letter one still flying in, and a
// '*' after a letter one that is already leaving.
std::vector<BarPlace> Bar(std::string_view letters) {
  std::vector<BarPlace> bar;
  for (const char letter : letters) {
    if (letter == '*') {
      // The mark changes the letter before it, so a text can't begin with one.
      bar.back().isLeaving = true;
    } else {
      // Small letters come after capitals in ASCII, so one comparison tells them apart; kinds
      // count from 0 for both.
      const bool isMoving = letter >= 'a';
      bar.push_back({.kind = (isMoving ? letter - 'a' : letter - 'A'), .isMoving = isMoving});
    }
  }
  return bar;
}

TEST(TileRules, ATileGoesJustAfterTheLastOfItsKindOrAtTheEnd) {
  // In "AABA" the last A counts, not the first run of them, and in "A*A*B" leaving tiles still
  // hold their places.
  for (const auto& [bar, kind, place] : {std::tuple{"", 0, 0},
                                         {"AB", 2, 2},
                                         {"AB", 0, 1},
                                         {"AABA", 0, 4},
                                         {"ABB", 1, 3},
                                         {"AbC", 1, 2},
                                         {"A*A*B", 0, 2}}) {
    EXPECT_EQ(PlaceInBar(Bar(bar), kind), place) << bar << " " << kind;
  }
}

TEST(TileRules, ThreeOfAKindLeaveOnlyWhenThreeAreNotLeavingAlready) {
  EXPECT_THAT(TripleOf(Bar("AAB"), 0), IsEmpty());
  EXPECT_THAT(TripleOf(Bar("AAAB"), 0), ElementsAre(0, 1, 2));
  // One still flying in counts: it completes the triple in the air.
  EXPECT_THAT(TripleOf(Bar("BAAa"), 0), ElementsAre(1, 2, 3));
  // Five of the kind minus three leaving makes two, too few for another triple.
  EXPECT_THAT(TripleOf(Bar("A*A*A*AA"), 0), IsEmpty());
  EXPECT_THAT(TripleOf(Bar("A*A*A*AAA"), 0), ElementsAre(3, 4, 5));
  EXPECT_THAT(TripleOf(Bar("AAAA"), 0), ElementsAre(0, 1, 2));
  EXPECT_THAT(TripleOf(Bar("AAA"), 1), IsEmpty());
}

TEST(TileRules, TheBarIsFullWhenItHoldsAsManyAsItHasPlaces) {
  EXPECT_FALSE(IsBarFull(6, 7));
  EXPECT_TRUE(IsBarFull(7, 7));
  EXPECT_TRUE(IsBarFull(8, 7));
  EXPECT_FALSE(IsBarFull(7, 8)) << "with the extra place";
}

TEST(TileRules, UndoTakesBackTheLatestTileAndWaitsWhileItMovesOrLeaves) {
  EXPECT_EQ(TakeBack(Bar("")), std::nullopt);
  EXPECT_EQ(TakeBack(Bar("AB")), 1);
  EXPECT_EQ(TakeBack(Bar("Ab")), std::nullopt);
  // The latest tile is leaving, so undo gives nothing rather than reaching back to A.
  EXPECT_EQ(TakeBack(Bar("AB*")), std::nullopt);
  // Taking back everything runs from the latest place to the first and skips the leaving tile at
  // 1.
  EXPECT_THAT(TakeBackAll(Bar("AB*CD")), ElementsAre(3, 2, 0));
  EXPECT_THAT(TakeBackAll(Bar("")), IsEmpty());
}

TEST(TileRules, StarsFallAtSixtyAndThirtyPercent) {
  for (const auto& [percent, stars] :
       {std::pair{100.0f, 3}, {60.0f, 3}, {59.9f, 2}, {30.0f, 2}, {29.9f, 1}, {0.0f, 1}}) {
    EXPECT_EQ(StarsFor(percent), stars) << percent;
  }
}

TEST(TileRules, TheLevelIsWonOnlyWithNoTileAnywhere) {
  EXPECT_TRUE(IsCleared(0, 0, 0));
  EXPECT_FALSE(IsCleared(1, 0, 0));
  EXPECT_FALSE(IsCleared(0, 1, 0));
  EXPECT_FALSE(IsCleared(0, 0, 1));
}

}  // namespace
}  // namespace pelmora::tile_rules
