/*
 * Checks the rules that turn level data into a board: the pool of tile kinds, the position for the
 * screen's shape, the faults that stop a level, and its stars. The LevelRules cases call these
 * rules directly, while the LevelChoice cases need the game fixture, since a config flag set by
 * script changes their answers.
 */
#include "board/level_data_configs.h"

#include "board/game_level_manager.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

TEST(LevelRules, TheKindPoolRefillsFromTheLastKindAndNeverWithTheFirst) {
  EXPECT_THAT(MakeKindPool(2, 3), ElementsAre(0, 0, 0, 1, 1, 1));
  // Eighteen tiles take six threes: one for each of kinds 0 to 2, then a refill of 2, 1 and 2
  // again.
  EXPECT_THAT(MakeKindPool(3, 18), ElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 2, 2));
  // With one kind there is nothing to refill from, so the pool stays at three though six are
  // asked.
  EXPECT_THAT(MakeKindPool(1, 6), ElementsAre(0, 0, 0));
}

TEST(LevelRules, TheScreensShapeChoosesThePosition) {
  const LevelDataConfigs level{.lvPos_9_16 = {1, 0}, .lvPos_3_4 = {2, 0}, .lvPos_1_2 = {3, 0}};
  EXPECT_EQ(level.PositionOn({1080, 1920}).x, 1);
  EXPECT_EQ(level.PositionOn({1536, 2048}).x, 2);
  EXPECT_EQ(level.PositionOn({1080, 2340}).x, 3);
}

TEST(LevelRules, AShuffledLevelIgnoresItsKindsButNeedsTwo) {
  LevelDataConfigs level{.listTilePosition = std::vector<TilePosition>(6, {.w = 7}), .listItemOnMap = 2};
  // Kind 7 on all six tiles is a fault only when the level isn't shuffled.
  EXPECT_FALSE(level.FindFault(1, true));
  EXPECT_TRUE(level.FindFault(1, false));
  level.listItemOnMap = 1;
  EXPECT_TRUE(level.FindFault(1, true));
}

TEST(LevelRules, StarsFallAtSixtyAndThirtyPercent) {
  for (const auto& [percent, stars] : {std::pair{60.0f, 3}, {59.9f, 2}, {30.0f, 2}, {29.9f, 1}, {0.0f, 1}}) {
    EXPECT_EQ(StarsFor(percent), stars) << percent;
  }
}

using LevelChoice = GameTest;

TEST_F(LevelChoice, SomeStretchesOfTheCampaignAreShuffled) {
  for (const int level : {101, 150, 201, 242}) EXPECT_TRUE(IsShuffledLevel(level)) << level;
  for (const int level : {1, 10, 50, 100, 151, 200}) EXPECT_FALSE(IsShuffledLevel(level)) << level;
  EXPECT_EQ(LevelPath(10), "LevelsJson/Level10");
}

TEST_F(LevelChoice, TheHardSetStandsInForLevelsTenToFifty) {
  Play("config enable_hard_level_set true\n start\n wait 5");
  EXPECT_EQ(LevelPath(9), "LevelsJson/Level9");
  EXPECT_EQ(LevelPath(10), "NewLevel/Level10");
  EXPECT_EQ(LevelPath(50), "NewLevel/Level50");
  EXPECT_EQ(LevelPath(51), "LevelsJson/Level51");
  EXPECT_TRUE(IsShuffledLevel(50));
}

}  // namespace
}  // namespace pelmora
