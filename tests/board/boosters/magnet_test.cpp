/*
 * Checks which tiles AI_Suggest picks for a given bar and given floors. Each row of the table
 * spells both in letters, which the loop turns into kinds and tiles before it compares the
 * indices.
 */
#include "board/boosters/magnet.h"

#include <gtest/gtest.h>

#include <cctype>

namespace pelmora {
namespace {

// Both 'A' and 'a' give 1: the case of a letter tells only whether the tile is covered.
Configs::ITEM_TYPE KindOf(char letter) { return static_cast<Configs::ITEM_TYPE>(std::toupper(letter) - 'A' + 1); }

TEST(Magnet, ChoosesByItsPriorities) {
  // The floors are listed from the bottom up, and a small letter is a covered tile.
  const struct {
    std::string_view why, bar, floors;
    // Indices into `floors`, compared in order. For the bar "A" over "AABA" they are {3, 1}, the
    // upper tile first; an empty list means that nothing is sent.
    std::vector<size_t> choice;
  } cases[] = {
      {"completes a pair with the uppermost tile", "AA", "ABA", {2}},
      {"completes a single", "A", "AABA", {3, 1}},
      {"prefers uncovered tiles to the order of the bar", "AB", "aaBB", {3, 2}},
      {"reaches under cover", "ABB", "bCCC", {0}},
      {"stops at the first pair", "AAB", "CCCBB", {2, 1, 0}},
      {"passes over a triple that is merging", "AAA", "ABBB", {3, 2, 1}},
      {"prefers an uncovered triple", "", "AAAbBB", {2, 1, 0}},
      {"ranks triples by their uncovered tiles", "", "BBBAAAb", {5, 4, 3}},
      {"takes a covered triple", "ABCD", "eeEF", {2, 1, 0}},
      {"has no room for a triple", "AABBD", "DDEEE", {}},
      {"finds nothing", "", "AAB", {}},
  };
  for (const auto& test : cases) {
    std::vector<Configs::ITEM_TYPE> bar;
    for (const char letter : test.bar) bar.push_back(KindOf(letter));
    std::vector<MagnetTile> tiles;
    for (const char letter : test.floors) tiles.push_back({KindOf(letter), std::isupper(letter) != 0});
    EXPECT_EQ(AI_Suggest(bar, tiles), test.choice) << test.why;
  }
}

}  // namespace
}  // namespace pelmora
