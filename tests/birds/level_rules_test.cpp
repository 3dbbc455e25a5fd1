#include <fmt/format.h>
#include <gtest/gtest.h>

#include "birds/level_config.h"
#include "foundation/util/keys/remote_config_keys.h"

namespace pelmora {
namespace {

using namespace bird_rules;

TEST(BirdRules, StepsOfThreeRoundDownAndUp) {
  const struct {
    int value;
    bool up;
    int result;
  } cases[] = {{7, true, 9}, {6, true, 9}, {0, true, 3}, {7, false, 6}, {-4, true, 0}, {-4, false, -3}};
  for (const auto& step : cases) EXPECT_EQ(Step3(step.value, step.up), step.result) << step.value;
}

TEST(BirdRules, CoverCountsRoundHalvesToEvenAndNeverExceedTheGoal) {
  EXPECT_EQ(CoverCount(0.5f, 5), 2);
  EXPECT_EQ(CoverCount(0.5f, 3), 2);
  EXPECT_EQ(CoverCount(1, 4), 4);
  EXPECT_EQ(CoverCount(0, 6), 0);
  EXPECT_EQ(CoverCount(1.5f, 4), 4);
}

TEST(BirdRules, ExtraFillersFollowTheSkillRowsFactor) {
  EXPECT_EQ(ExtraBirds(1, 7), 7);
  EXPECT_EQ(ExtraBirds(1.2f, 7), 9);
  EXPECT_EQ(ExtraBirds(0.5f, 7), 6);
  EXPECT_EQ(ExtraBirds(0, 7), 0);
}

TEST(BirdRules, StarsGoByTheShareOfTimeLeft) {
  EXPECT_EQ(StarsFor(100, 40), 3);
  EXPECT_EQ(StarsFor(100, 40.1f), 2);
  EXPECT_EQ(StarsFor(100, 70), 2);
  EXPECT_EQ(StarsFor(100, 70.1f), 1);
  EXPECT_EQ(StarsFor(100, 130), 1);
}

TEST(BirdRules, TheTimeMultiplierGoesByTheCampaignLevelsBand) {
  EXPECT_EQ(TimeBandKey(1), std::nullopt);
  EXPECT_EQ(TimeBandKey(2), RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_50);
  EXPECT_EQ(TimeBandKey(50), RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_50);
  EXPECT_EQ(TimeBandKey(51), RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_100);
  EXPECT_EQ(TimeBandKey(101), RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_200);
}

TEST(BirdRules, ObstacleValuesAreReadInWholePairs) {
  EXPECT_EQ(Pairs({3, 4, 5}, 0), (std::vector<std::pair<int, int>>{{3, 4}}));
  EXPECT_EQ(Pairs({9, 3.7f, 4, 5, 6}, 1), (std::vector<std::pair<int, int>>{{3, 4}, {5, 6}}));
  EXPECT_TRUE(Pairs({}, 1).empty());
}

TEST(BirdRules, AnObstacleEntryMustNameWhatTheGardenHas) {
  const auto entry = [](ExtralPlayType type, std::vector<float> values, int perch = 3) {
    return ExtralPlayData{.type = type, .positionData = {.idCheckPoint = perch, .idBird = 1}, .extralValues = values};
  };
  ExtralPlayData loose = entry(ExtralPlayType::Boom, {5});
  loose.positionData.posType = ExtralPlayPosition::InGamePlay;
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
      {entry(ExtralPlayType::LockBird, {4, 2}), true},
      {entry(ExtralPlayType::LockBird, {4}), false},
      {entry(ExtralPlayType::LockBird, {4, 10}), false},
      {entry(ExtralPlayType::EggLock, {4, 2}), false},
      {entry(ExtralPlayType::EggLock, {4, 2, -1}), false},
      {entry(ExtralPlayType::EggLock, {4, 2, 1}), true},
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
    EXPECT_EQ(bird_rules::ExtralFault(extral, 40, 10).empty(), isSound);
  }
}

TEST(BirdRules, RopesTieTwoStandKeysDifferAndNoLockWaitsOnItself) {
  const auto obstacle = [](ExtralPlayType type, int perch, std::vector<float> values) {
    return ExtralPlayData{.type = type, .positionData = {.idCheckPoint = perch}, .extralValues = std::move(values)};
  };
  using enum ExtralPlayType;
  const struct {
    std::vector<ExtralPlayData> obstacles;
    std::string_view fault;
  } cases[] = {
      {{obstacle(Rope, 5, {6, 1}), obstacle(LockStand, 7, {0, 8, 1, 9, 2}), obstacle(LockBird, 10, {11, 3})}, ""},
      {{obstacle(Rope, 5, {6, 1, 7, 2})}, "rope 0 ties 3 birds, not two"},
      {{obstacle(Rope, 5, {6})}, "rope 0 ties 1 birds, not two"},
      {{obstacle(LockStand, 7, {0, 8, 1, 9, 1})}, "stand 0 has two keys of kind 1"},
      // A cage whose key bird is tied to the caged bird, and a stand whose key is caged by its own held bird's key.
      {{obstacle(LockBird, 5, {6, 1}), obstacle(Rope, 6, {5, 0})},
       "its locks wait on each other, round the bird at perch"},
      {{obstacle(LockStand, 5, {0, 6, 1}), obstacle(LockBird, 6, {5, 0})},
       "its locks wait on each other, round the bird at perch"},
      // A sleeper that holds its own clock's key asleep.
      {{obstacle(SleepBird, 5, {6, 1}), obstacle(LockBird, 5, {6, 1})},
       "its locks wait on each other, round the bird at perch"},
      // Locks in a chain that ends are sound.
      {{obstacle(LockBird, 5, {6, 1}), obstacle(LockBird, 6, {7, 2}), obstacle(Rope, 7, {8, 3})}, ""},
  };
  for (const auto& [obstacles, fault] : cases) {
    const std::string found = bird_rules::TieFault(LevelConfig{.extralsConfig = obstacles});
    EXPECT_EQ(found.substr(0, fault.size()), fault) << found;
    EXPECT_EQ(found.empty(), fault.empty()) << found;
  }
}

TEST(BirdLevelFile, ATileLevelsFileReadsAsAnEmptyBirdLevelWithItsMode) {
  const std::optional<LevelConfig> level = LevelConfig::Parse(R"({"listItemOnMap": 4, "idHardMode": 2})");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->idMap, 0);
  EXPECT_EQ(level->timePlay, 0);
  EXPECT_TRUE(level->requirements.empty());
  EXPECT_EQ(level->idHardMode, 2);
  EXPECT_FALSE(LevelConfig::Parse("{\"idMap\": ["));
}

TEST(BirdLevelFile, TheTotalCountsSpecialPointsWithTheKinds) {
  const LevelConfig level{.birdLevelData = {{.idBird = 1, .total = 4}, {.idBird = 2, .total = 6}},
                          .specialPoints = {{.idSlot = 3, .idBird = 1}}};
  EXPECT_EQ(level.GetTotalBird(), 11);
}

}  // namespace
}  // namespace pelmora
