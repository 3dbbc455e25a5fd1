/*
 * Pins the arithmetic of the bird rules, the checks on obstacle entries and the reading of level
 * files. The arithmetic tests use values on and just past each rounding point or limit. The
 * obstacle tests go from a single entry, judged against the garden's size, to whole levels, where
 * rules follow which bird waits for which. Those level rules write into a list that the caller
 * passes in, and an empty list means that the rule holds.
 */
#include "birds/level_rules.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "birds/level_config.h"
#include "foundation/util/keys/remote_config_keys.h"

namespace pelmora {
namespace {

using namespace bird_rules;

TEST(BirdRules, StepsOfThreeRoundDownAndUp) {
  // Up means the next multiple of three above the whole steps already in the value, even when the
  // value is a multiple itself: 6 gives 9 and 0 gives 3. Whole steps are cut toward zero, so -4
  // holds -3, which is the result down, and 0 is the result up.
  const struct {
    int value;
    bool up;
    int result;
  } cases[] = {{7, true, 9}, {6, true, 9}, {0, true, 3}, {7, false, 6}, {-4, true, 0}, {-4, false, -3}};
  for (const auto& step : cases) EXPECT_EQ(Step3(step.value, step.up), step.result) << step.value;
}

TEST(BirdRules, CoverCountsRoundHalvesToEvenAndNeverExceedTheGoal) {
  // Both halves land on 2: 2.5 goes down to the even number, and 1.5 in the next line goes up to
  // it.
  EXPECT_EQ(CoverCount(0.5f, 5), 2);
  EXPECT_EQ(CoverCount(0.5f, 3), 2);
  EXPECT_EQ(CoverCount(1, 4), 4);
  EXPECT_EQ(CoverCount(0, 6), 0);
  // 1.5 times 4 is 6, which is capped at the goal's 4 birds.
  EXPECT_EQ(CoverCount(1.5f, 4), 4);
}

TEST(BirdRules, ExtraFillersFollowTheSkillRowsFactor) {
  // A factor of 1 keeps the count as it is, though 7 is no multiple of three. Other factors above
  // zero round up to a step of three: 8.4 becomes 9 and 3.5 becomes 6.
  EXPECT_EQ(ExtraBirds(1, 7), 7);
  EXPECT_EQ(ExtraBirds(1.2f, 7), 9);
  EXPECT_EQ(ExtraBirds(0.5f, 7), 6);
  // Zero stays zero, where a step up from 0 would have given 3.
  EXPECT_EQ(ExtraBirds(0, 7), 0);
}

TEST(BirdRules, StarsGoByTheShareOfTimeLeft) {
  // The second argument is the time used, so 40 of 100 leaves 60 percent. Both limits, 40 and 70,
  // still belong to the better rating, and running past the full time keeps one star.
  EXPECT_EQ(StarsFor(100, 40), 3);
  EXPECT_EQ(StarsFor(100, 40.1f), 2);
  EXPECT_EQ(StarsFor(100, 70), 2);
  EXPECT_EQ(StarsFor(100, 70.1f), 1);
  EXPECT_EQ(StarsFor(100, 130), 1);
}

TEST(BirdRules, TheTimeMultiplierGoesByTheCampaignLevelsBand) {
  // The first level has no multiplier key. After it, the upper end of a band belongs to that band:
  // 50 still reads the first key and 51 the next.
  EXPECT_EQ(TimeBandKey(1), std::nullopt);
  EXPECT_EQ(TimeBandKey(2), RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_50);
  EXPECT_EQ(TimeBandKey(50), RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_50);
  EXPECT_EQ(TimeBandKey(51), RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_100);
  EXPECT_EQ(TimeBandKey(101), RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_200);
}

TEST(BirdRules, ObstacleValuesAreReadInWholePairs) {
  EXPECT_EQ(Pairs({3, 4, 5}, 0), (std::vector<std::pair<int, int>>{{3, 4}}));
  // Reading starts at index 1, so the 9 is skipped, and 3.7 is cut to 3. A last value without a
  // partner is dropped, as the 5 is in the line above.
  EXPECT_EQ(Pairs({9, 3.7f, 4, 5, 6}, 1), (std::vector<std::pair<int, int>>{{3, 4}, {5, 6}}));
  EXPECT_TRUE(Pairs({}, 1).empty());
}

TEST(BirdRules, AnObstacleEntryMustNameWhatTheGardenHas) {
  // The obstacle sits on perch 3 unless a case says otherwise. That is why the stand with the key
  // pair 3, 1 fails below: its key would be on its own perch.
  const auto entry = [](ExtralPlayType type, std::vector<float> values, int perch = 3) {
    return ExtralPlayData{.type = type, .positionData = {.idCheckPoint = perch, .idBird = 1}, .extralValues = values};
  };
  ExtralPlayData loose = entry(ExtralPlayType::Boom, {5});
  loose.positionData.posType = ExtralPlayPosition::InGamePlay;
  ExtralPlayData away = entry(ExtralPlayType::LockBird, {4, 2});
  // The entry is sound but for this offset, which lies far outside the garden.
  away.positionData.localPosition.x = 1e9f;
  const struct {
    ExtralPlayData entry;
    bool isSound;
  } cases[] = {
      {entry(ExtralPlayType::Boom, {5}), true},
      {entry(ExtralPlayType::Boom, {0.5f}), true},
      {entry(ExtralPlayType::Boom, {}), false},
      {entry(ExtralPlayType::Boom, {0}), false},
      {entry(ExtralPlayType::Boom, {5}, 40), false},
      {entry(ExtralPlayType::Boom, {5}, -1), false},
      {loose, false},
      {away, false},
      {entry(ExtralPlayType::LockBird, {4, 2}), true},
      {entry(ExtralPlayType::LockBird, {4}), false},
      {entry(ExtralPlayType::LockBird, {4, 10}), false},
      {entry(ExtralPlayType::EggLock, {4, 2}), false},
      {entry(ExtralPlayType::EggLock, {4, 2, -1}), false},
      {entry(ExtralPlayType::EggLock, {4, 2, 1}), true},
      {entry(ExtralPlayType::EggLock, {4, 2, 3}), false},
      {entry(ExtralPlayType::EggLock, {4, 12, 0}), false},
      {entry(ExtralPlayType::SleepBird, {4, 2, 7, 3, 9}), true},
      {entry(ExtralPlayType::SleepBird, {4}), false},
      {entry(ExtralPlayType::SleepBird, {4, 2, 7, 10}), false},
      {entry(ExtralPlayType::Rope, {4, 2, 5}), true},
      {entry(ExtralPlayType::Rope, {4, 2, 40, 2}), false},
      {entry(ExtralPlayType::SleepBird, {}), false},
      {entry(ExtralPlayType::LockStand, {0, 4, 2}), true},
      {entry(ExtralPlayType::LockStand, {4, 2}), false},
      {entry(ExtralPlayType::LockStand, {0, 4, 2, 5, 1, 6, 0}), true},
      {entry(ExtralPlayType::LockStand, {0, 4, 2, 5, 1, 6, 0, 7, 4}), false},
      {entry(ExtralPlayType::LockStand, {0, 4, 2, 3, 1}), false},
      {entry(ExtralPlayType::None, {4, 2}), false},
  };
  for (const auto& [extral, isSound] : cases) {
    SCOPED_TRACE(fmt::format("type {} values {}", static_cast<int>(extral.type), extral.extralValues.size()));
    // With 40 perches and 10 kinds, the valid numbers run from 0 to 39 and from 0 to 9, so perch
    // 40 and kind 10 are the first ones refused.
    EXPECT_EQ(bird_rules::ExtralFault(extral, 40, 10).empty(), isSound);
  }
}

ExtralPlayData Held(ExtralPlayType type, int perch, std::vector<float> values) {
  return {.type = type, .positionData = {.idCheckPoint = perch}, .extralValues = std::move(values)};
}

// Perches 1 to 6 hold birds of kinds 1 to 6.
LevelConfig WithObstacles(std::vector<ExtralPlayData> obstacles) {
  LevelConfig level;
  // Perch and kind share a number, so a pair such as 2, 2 names the bird that is really there,
  // while 2, 3 names a kind that perch 2 does not hold.
  for (int perch = 1; perch <= 6; ++perch) level.specialPoints.push_back({.idSlot = perch, .idBird = perch});
  level.extralsConfig = std::move(obstacles);
  return level;
}

TEST(BirdRules, EggsLocksAndTheirBirdsKeepTheFilesRules) {
  using Type = ExtralPlayType;
  const struct {
    std::string_view what;
    std::vector<ExtralPlayData> obstacles;
    // True means that the rule finds no fault, so circle is true for a level without a circle.
    bool hammer, token, circle;
  } cases[] = {
      {"an egg and a cage, each freed by a bird of its own",
       {Held(Type::EggLock, 1, {2, 2, 0}), Held(Type::LockBird, 3, {4, 4})},
       true,
       true,
       true},
      {"an egg that opens with another kind than its hammer's bird",
       {Held(Type::EggLock, 1, {2, 3, 0})},
       false,
       true,
       true},
      {"a hammer on a perch with no bird set", {Held(Type::EggLock, 1, {9, 3, 0})}, false, true, true},
      {"the key of a cage hidden in an egg",
       {Held(Type::EggLock, 1, {2, 2, 0}), Held(Type::LockBird, 3, {1, 1})},
       true,
       false,
       true},
      {"a clock on a bird in an egg",
       {Held(Type::EggLock, 1, {2, 2, 0}), Held(Type::SleepBird, 1, {5, 5})},
       true,
       false,
       true},
      {"a bomb in an egg", {Held(Type::EggLock, 1, {2, 2, 0}), Held(Type::Boom, 1, {9})}, true, false, true},
      {"two eggs, each with the other's hammer",
       {Held(Type::EggLock, 1, {2, 2, 0}), Held(Type::EggLock, 2, {1, 1, 0})},
       true,
       false,
       false},
      {"a cage whose key sleeps until the caged bird's clock rings",
       {Held(Type::LockBird, 1, {2, 2}), Held(Type::SleepBird, 1, {2, 2})},
       true,
       true,
       false},
      {"a chain of waits with no circle",
       {Held(Type::LockBird, 1, {2, 2}), Held(Type::SleepBird, 3, {2, 2}), Held(Type::LockStand, 4, {0, 1, 1})},
       true,
       true,
       true},
      {"a cage whose key bird is tied to the caged bird",
       {Held(Type::LockBird, 1, {2, 2}), Held(Type::Rope, 2, {1, 1})},
       true,
       true,
       false},
      {"a stand whose second key is the stand's bird", {Held(Type::LockStand, 4, {0, 5, 5, 4, 4})}, true, true, false},
  };
  for (const auto& [what, obstacles, hammer, token, circle] : cases) {
    SCOPED_TRACE(what);
    const LevelConfig level = WithObstacles(obstacles);
    // Each level runs through all three rules, so a case also shows which rules must stay silent.
    // The first entry spells out the pair type, and the two braced ones take it from there.
    for (const auto& [rule, holds] : {std::pair<LevelRule, bool>{EggOpensWithItsHammersKind, hammer},
                                      {NoTokenInAnEgg, token},
                                      {NoCircularLocks, circle}}) {
      std::vector<std::string> faults;
      rule({.level = level}, faults);
      EXPECT_EQ(faults.empty(), holds) << testing::PrintToString(faults);
    }
  }
}

TEST(BirdRules, RopesTieTwoStandKeysDifferAndNoLockWaitsOnItself) {
  const auto obstacle = [](ExtralPlayType type, int perch, std::vector<float> values) {
    return ExtralPlayData{.type = type, .positionData = {.idCheckPoint = perch}, .extralValues = std::move(values)};
  };
  using enum ExtralPlayType;
  const struct {
    std::vector<ExtralPlayData> obstacles;
    std::vector<std::string> faults;
    // Here true means that there is a circle, the reverse of the flag in the test above.
    bool circle;
  } cases[] = {
      {{obstacle(Rope, 5, {6, 1}), obstacle(LockStand, 7, {0, 8, 1, 9, 2}), obstacle(LockBird, 10, {11, 3})},
       {},
       false},
      {{obstacle(Rope, 5, {6, 1, 7, 2})}, {"the rope on perch 5 ties 3 birds, not two"}, false},
      {{obstacle(Rope, 5, {6})}, {"the rope on perch 5 ties 1 birds, not two"}, false},
      {{obstacle(LockStand, 7, {0, 8, 1, 9, 1, 4, 1})},
       {"the stand on perch 7 has two keys of kind 1", "the stand on perch 7 has two keys of kind 1"},
       false},
      // A stand whose key is caged by its own held bird's key.
      {{obstacle(LockStand, 5, {0, 6, 1}), obstacle(LockBird, 6, {5, 0})}, {}, true},
      // A sleeper that holds its own clock's key asleep.
      {{obstacle(SleepBird, 5, {6, 1}), obstacle(LockBird, 5, {6, 1})}, {}, true},
      // Locks in a chain that ends are sound, a rope at its end too.
      {{obstacle(LockBird, 5, {6, 1}), obstacle(LockBird, 6, {7, 2}), obstacle(Rope, 7, {8, 3})}, {}, false},
  };
  for (const auto& [obstacles, expected, circle] : cases) {
    // No special points are set: these three rules work from the perches and kinds in the
    // obstacles alone. A lock waits for its keys, while a clock makes the listed birds wait for
    // its holder, so a clock and a cage on perch 5 that both list perch 6 close a circle.
    const LevelConfig level{.extralsConfig = obstacles};
    std::vector<std::string> faults;
    // Both rules share one list, so the rope's line must survive the second call. A rope counts
    // its own perch with the listed ones, so two whole pairs tie 3 birds. A stand gets one line
    // for each key that repeats an earlier kind, so three alike give two.
    RopesTieTwoBirds({.level = level}, faults);
    StandKeysDiffer({.level = level}, faults);
    EXPECT_EQ(faults, expected);
    std::vector<std::string> circles;
    NoCircularLocks({.level = level}, circles);
    EXPECT_EQ(circles.empty(), !circle) << testing::PrintToString(circles);
  }
}

TEST(BirdLevelFile, ATileLevelsFileReadsAsAnEmptyBirdLevelWithItsMode) {
  // Neither key is needed for a bird level to parse: the unknown one is passed over, and fields
  // the text lacks keep their zero or empty values.
  const std::optional<LevelConfig> level = LevelConfig::Parse(R"({"listItemOnMap": 4, "idHardMode": 2})");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->idMap, 0);
  EXPECT_EQ(level->timePlay, 0);
  EXPECT_TRUE(level->requirements.empty());
  EXPECT_EQ(level->idHardMode, 2);
  // Text that breaks off is no level at all, unlike text that merely lacks the bird fields.
  EXPECT_FALSE(LevelConfig::Parse("{\"idMap\": ["));
}

TEST(BirdLevelFile, TheTotalCountsSpecialPointsWithTheKinds) {
  const LevelConfig level{.birdLevelData = {{.idBird = 1, .total = 4}, {.idBird = 2, .total = 6}},
                          .specialPoints = {{.idSlot = 3, .idBird = 1}}};
  // The special bird comes on top of its kind's total: 4 + 6 + 1.
  EXPECT_EQ(level.GetTotalBird(), 11);
}

}  // namespace
}  // namespace pelmora
