/*
 * Checks the lines that Createlevel2::CheckLevelHandle returns for a bird level. The tests start
 * from one small sound level, break it in chosen places and compare the returned lines in full and
 * in order, so an extra, missing or moved line fails them too. The second argument is the level
 * number, which appears in each expected line. The last test runs the same check over the shipped
 * levels, so a stricter rule can fail there even when the small cases pass.
 */
#include "birds/level_checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/shipped_bird_levels.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two goals of four and six birds, with enough fillers to hide half of them.
LevelConfig Sound() {
  // Kind 1 has 4 birds here and 2 more on special points, which makes the 6 its goal asks for. The
  // ten birds of kind 2 are just enough to hide 2 + 3 goal birds at two fillers each.
  return {
      .idMap = 1,
      .percentRequirementCover = 0.5f,
      .birdLevelData = {{.idBird = 0, .total = 4}, {.idBird = 1, .total = 4}, {.idBird = 2, .total = 10}},
      .specialPoints = {{.idSlot = 5, .idBird = 1}, {.idSlot = 6, .idBird = 1}},
      .requirements = {{.idBird = 0, .numRequire = 4}, {.idBird = 1, .numRequire = 6}},
  };
}

ExtralPlayData Obstacle(ExtralPlayType type, int kind, int perch, std::vector<float> values) {
  return {.type = type, .positionData = {.idCheckPoint = perch, .idBird = kind}, .extralValues = std::move(values)};
}

TEST(BirdLevelChecker, ASoundLevelPrintsNothing) { EXPECT_THAT(Createlevel2::CheckLevelHandle(Sound(), 7), IsEmpty()); }

TEST(BirdLevelChecker, EachBrokenCountGivesItsLine) {
  LevelConfig level = Sound();
  level.idMap = 3;
  // An odd total gives the parity line, and three fillers are also too few to hide the goals,
  // which gives the last line.
  level.birdLevelData[2].total = 3;
  level.requirements.push_back({.idBird = 7, .numRequire = 2});
  level.requirements[0].numRequire = 6;
  EXPECT_THAT(Createlevel2::CheckLevelHandle(level, 7),
              ElementsAre("Level 7 Lỗi ID Map", "Chim ID 2 Ko chia hết cho 2 Level 7",
                          "Số lượng Bird 0 (4) Không giống số lượng của Yêu cầu (6) Level 7",
                          "Bird Yêu cầu không có trong level. ID Bird lỗi: 7 Level 7",
                          "Tổng số Bird rác ko đủ số lượng để che Bird yêu cầu Level 7"));
}

TEST(BirdLevelChecker, ThreeHundredBirdsPassAndThreeHundredAndTwoDoNot) {
  LevelConfig level = Sound();
  // The subtracted numbers are the other two kinds and the special points, so the level holds
  // exactly 300 birds.
  level.birdLevelData[2].total = 300 - 4 - 4 - 2;
  EXPECT_THAT(Createlevel2::CheckLevelHandle(level, 1), IsEmpty());
  // A step of two keeps this kind's total even; a step of one would add the parity line.
  level.birdLevelData[2].total += 2;
  EXPECT_THAT(Createlevel2::CheckLevelHandle(level, 1), ElementsAre("Số chim vượt quá 300 Level 1"));
}

TEST(BirdLevelChecker, TooFewFillersToHideTheGoalsAreReported) {
  LevelConfig level = Sound();
  // Half of 4 and of 6 is 2 and 3, so ten fillers are needed.
  level.birdLevelData[2].total = 8;
  EXPECT_THAT(Createlevel2::CheckLevelHandle(level, 2),
              ElementsAre("Tổng số Bird rác ko đủ số lượng để che Bird yêu cầu Level 2"));
}

TEST(BirdLevelChecker, AGoalListedTwiceStopsBeforeTheCoverRule) {
  LevelConfig level = Sound();
  // With no fillers the cover rule would report this level, so an empty result shows that the
  // repeated goal ended the check first. The repeat gets no line of its own.
  level.birdLevelData[2].total = 0;
  level.requirements.push_back(level.requirements[0]);
  EXPECT_THAT(Createlevel2::CheckLevelHandle(level, 4), IsEmpty());
}

TEST(BirdLevelChecker, CagesAndDoubleCagesNameTheirMissingKeys) {
  LevelConfig level = Sound();
  // A cage on the special bird of perch 5 whose two keys are no special points: one line for the cage.
  level.extralsConfig = {Obstacle(ExtralPlayType::LockBird, 1, 5, {20, 2, 21, 2})};
  EXPECT_THAT(Createlevel2::CheckLevelHandle(level, 3),
              ElementsAre("Mode Lồng: Chim cầm chìa khoá không có trong special point  Level 3"));
  // A double cage lists its keys from the second value, and names each missing one.
  level.extralsConfig = {Obstacle(ExtralPlayType::LockStand, 1, 5, {0, 20, 2, 21, 2})};
  EXPECT_THAT(
      Createlevel2::CheckLevelHandle(level, 3),
      ElementsAre("Mode Lồng kép: Chim cầm chìa không có trong special point  ID chim 2 ID Check Point 20 Level 3",
                  "Mode Lồng kép: Chim cầm chìa không có trong special point  ID chim 2 ID Check Point 21 Level 3"));
}

TEST(BirdLevelChecker, AKeyOfTheCagedBirdsKindIsReportedAndOnItsPerchTwice) {
  LevelConfig level = Sound();
  // Perch 6 does hold a special bird of kind 1, so the key is not missing and just the clash of
  // kinds is left.
  level.extralsConfig = {Obstacle(ExtralPlayType::LockBird, 1, 5, {6, 1})};
  EXPECT_THAT(Createlevel2::CheckLevelHandle(level, 1),
              ElementsAre("Mode Lồng: ID Chim cầm chìa khoá trùng vs ID Bird nằm trong lồng  Level 1"));
  // The first key names the cage's own perch and earns the in-cage line and a kind line; the
  // second earns the other kind line.
  level.extralsConfig = {Obstacle(ExtralPlayType::LockBird, 1, 5, {5, 1, 6, 1})};
  EXPECT_THAT(Createlevel2::CheckLevelHandle(level, 1),
              ElementsAre("Mode Lồng: Chim cầm chìa khoá nằm trong lồng  Level 1",
                          "Mode Lồng: ID Chim cầm chìa khoá trùng vs ID Bird nằm trong lồng  Level 1",
                          "Mode Lồng: ID Chim cầm chìa khoá trùng vs ID Bird nằm trong lồng  Level 1"));
}

TEST(BirdLevelChecker, ARopeThatTiesOneBirdTwiceSaysSoOnce) {
  LevelConfig level = Sound();
  level.extralsConfig = {Obstacle(ExtralPlayType::Rope, 1, 5, {6, 1, 6, 1})};
  EXPECT_THAT(
      Createlevel2::CheckLevelHandle(level, 9),
      ElementsAre("Mode ROPE Level 9", "Mode Rope: Các chim buộc giống nhau  ID chim 1 ID Check Point 6 Level 9"));
}

// Every campaign file, as shipped, passes.
TEST(BirdLevelChecker, EveryShippedLevelPasses) {
  for (const auto& [level, config] : ShippedBirdLevels()) {
    // Ends the test at the first level that did not load, because the lines below dereference
    // config.
    ASSERT_TRUE(config) << level;
    // A rope is always announced, and is no fault.
    std::vector<std::string> lines = Createlevel2::CheckLevelHandle(*config, level);
    // Drops the exact announcement alone, so a line about a rope's birds still fails the level.
    std::erase(lines, fmt::format("Mode ROPE Level {}", level));
    EXPECT_THAT(lines, IsEmpty()) << level;
    // A file without bird data can still parse, into a level with no goals, so goals are asked for
    // separately.
    EXPECT_FALSE(config->requirements.empty()) << level;
  }
}

}  // namespace
}  // namespace pelmora
