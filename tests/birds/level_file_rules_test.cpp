#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "birds/level_rules.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/storage/files.h"
#include "services/skill/skill_user_controller.h"
#include "shell/game_controller.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

using namespace bird_rules;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int kShippedLevels = 242;

ExtralPlayData Obstacle(ExtralPlayType type, int perch, std::vector<float> values) {
  return {.type = type, .positionData = {.idCheckPoint = perch}, .extralValues = std::move(values)};
}

// A goal of kind 0 with birds at the named perches, some fillers, and the given obstacles.
LevelConfig WithObstacles(std::vector<ExtralPlayData> obstacles) {
  LevelConfig level{.idMap = 1,
                    .timePlay = 60,
                    .birdLevelData = {{.idBird = 1, .total = 6}},
                    .requirements = {{.idBird = 0, .numRequire = 4}},
                    .extralsConfig = std::move(obstacles)};
  for (const int perch : {14, 15, 16, 17, 26, 27}) level.specialPoints.push_back({.idSlot = perch, .idBird = 0});
  return level;
}

std::vector<std::string> Faults(LevelRule rule, const LevelConfig& level, std::span<const SkillUserData> rows = {}) {
  std::vector<std::string> faults;
  rule({.level = level, .number = 1, .skillRows = rows}, faults);
  return faults;
}

TEST(LevelFileRules, EachRuleCatchesTheLevelThatBreaksIt) {
  LevelConfig offScreen = WithObstacles({});
  offScreen.specialPoints[0].idSlot = 12;
  LevelConfig offGarden = WithObstacles({});
  offGarden.specialPoints[0].idSlot = 62;
  LevelConfig shared = WithObstacles({});
  shared.specialPoints[1].idSlot = 14;
  // The wire garden's second row stands half a perch to the right, so that a narrow screen cuts off its tenth column.
  LevelConfig wireEdge = WithObstacles({});
  wireEdge.idMap = 2;
  wireEdge.specialPoints[0].idSlot = 21;
  LevelConfig branchEdge = WithObstacles({});
  branchEdge.specialPoints[0].idSlot = 21;
  LevelConfig noTime = WithObstacles({});
  noTime.timePlay = 0;
  const auto cage = [](int bird, int key) {
    return Obstacle(ExtralPlayType::LockBird, bird, {static_cast<float>(key), 0});
  };
  const auto bomb = [](int perch, float moves) { return Obstacle(ExtralPlayType::Boom, perch, {moves}); };
  const struct {
    const char* what;
    LevelRule rule;
    LevelConfig level;
    size_t faults;
  } cases[] = {
      {"in view", SpecialPointsInView, WithObstacles({}), 0},
      {"a column a narrow screen cuts off", SpecialPointsInView, offScreen, 1},
      {"a perch past the garden", SpecialPointsInView, offGarden, 1},
      {"two on one perch", SpecialPointsInView, shared, 1},
      {"the last column of the wire garden's shifted row", SpecialPointsInView, wireEdge, 1},
      {"the last column of a branch", SpecialPointsInView, branchEdge, 0},
      {"no time", TimeAboveNothing, noTime, 1},
      {"a lone bomb of two moves", BombsBeatable, WithObstacles({bomb(14, 2)}), 0},
      {"a lone bomb of one move", BombsBeatable, WithObstacles({bomb(14, 1)}), 1},
      // The key's pair takes two more moves.
      {"a bomb of three on a caged bird", BombsBeatable, WithObstacles({bomb(14, 3), cage(14, 15)}), 1},
      {"a bomb of four on a caged bird", BombsBeatable, WithObstacles({bomb(14, 4), cage(14, 15)}), 0},
      // The second bomb also counts both birds of the first bomb's pair.
      {"two bombs of two", BombsBeatable, WithObstacles({bomb(14, 2), bomb(15, 2)}), 1},
      {"bombs of two and four", BombsBeatable, WithObstacles({bomb(14, 2), bomb(15, 4)}), 0},
      {"a chain of cages", NoCircularLocks, WithObstacles({cage(14, 15), cage(15, 16)}), 0},
      {"two cages that hold each other's key", NoCircularLocks, WithObstacles({cage(14, 15), cage(15, 14)}), 2},
      {"a cage, an egg and a stand in a ring", NoCircularLocks,
       WithObstacles({cage(14, 15), Obstacle(ExtralPlayType::EggLock, 15, {16, 0, 0}),
                      Obstacle(ExtralPlayType::LockStand, 16, {0, 17, 0, 14, 0})}),
       3},
      {"a sleeper that holds the clock's key", NoCircularLocks,
       WithObstacles({Obstacle(ExtralPlayType::SleepBird, 14, {15, 0}), cage(14, 15)}), 2},
      // A roped bird is locked while any bird of its group is; the group cannot go for its own key.
      {"a caged bird roped to its key", NoCircularLocks,
       WithObstacles({Obstacle(ExtralPlayType::Rope, 16, {14, 0, 15, 0}), cage(14, 15)}), 1},
      {"a caged bird roped to another", NoCircularLocks,
       WithObstacles({Obstacle(ExtralPlayType::Rope, 14, {16, 0}), cage(14, 15)}), 0},
      // Kind 0 is the goal, kind 1 the filler.
      {"a key of the goal's kind", NoKeyKindAmongFillers, WithObstacles({cage(14, 15)}), 0},
      {"a key of its own kind", NoKeyKindAmongFillers,
       WithObstacles({Obstacle(ExtralPlayType::LockStand, 14, {0, 30, 2, 31, 3})}), 0},
      {"a stand's key of the filler's kind", NoKeyKindAmongFillers,
       WithObstacles({Obstacle(ExtralPlayType::LockStand, 14, {0, 30, 2, 31, 1})}), 1},
      {"a cage's key of the filler's kind", NoKeyKindAmongFillers,
       WithObstacles({Obstacle(ExtralPlayType::LockBird, 14, {30, 1})}), 1},
  };
  for (const auto& test : cases) EXPECT_THAT(Faults(test.rule, test.level), SizeIs(test.faults)) << test.what;
}

TEST(LevelFileRules, EverySkillRowFindsPerchesForItsBirds) {
  // Fourteen goal birds and 24 fillers fill 38 of the 40 perches in view at the plain row; a row with a tenth more
  // fillers tops them up by ten, past the perches in view.
  LevelConfig level{.idMap = 1,
                    .timePlay = 60,
                    .birdLevelData = {{.idBird = 0, .total = 14}, {.idBird = 1, .total = 24}},
                    .requirements = {{.idBird = 0, .numRequire = 14}}};
  const SkillUserData plain{.coNumber = 1, .coPercentCover = 1};
  const SkillUserData more{.coNumber = 1.1f, .coPercentCover = 1};
  EXPECT_EQ(PerchedBirds(level, plain), 38);
  EXPECT_THAT(Faults(PerchesForEverySkillRow, level, std::array{plain}), IsEmpty());
  EXPECT_THAT(Faults(PerchesForEverySkillRow, level, std::array{plain, more}), SizeIs(1));
  // Hidden goal birds take fillers off the perches and in front of them.
  level.percentRequirementCover = 0.5f;
  EXPECT_EQ(PerchedBirds(level, plain), 24);
  EXPECT_THAT(Faults(PerchesForEverySkillRow, level, std::array{plain, more}), IsEmpty());
}

using PerchedBirdsTest = BirdTest;

// The rule counts the birds on perches as the spawn seats them, top-up and evening-out included.
TEST_F(PerchedBirdsTest, TheCountIsTheSpawnsOwn) {
  // The last skill row adds a fifth to the twelve fillers: six hide three goal birds, and the three left over top up
  // with nine more.
  SkillUserController::SetCurrentSkill(9);
  LevelConfig level = Simple(5, 9);
  level.percentRequirementCover = 0.4f;
  level.birdLevelData.push_back({.idBird = 2, .total = 3});
  level.specialPoints = {{.idSlot = 15, .idBird = 2}, {.idSlot = 16, .idBird = 0}};
  Open(level);
  int perched = 0;
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) perched += bird->isBirdHasCover && !bird->isBirdInCover ? 0 : 1;
  }
  EXPECT_EQ(perched, PerchedBirds(level, GameController::ThisRun().skillUserController->GetCurrentSkillData()));
}

std::vector<SkillUserData> ShippedSkillRows() {
  const std::optional<std::string> text = Files::Read(PELMORA_SOURCE_DIR "/assets/data/segments.json");
  std::vector<SkillUserData> rows;
  const Json segments = text ? Json::Parse(*text).value_or(Json{}) : Json{};
  for (const Json& segment : segments.Items()) {
    for (const Json& row : segment["skill_config"]["datas"].Items()) rows.push_back(FromJson<SkillUserData>(row));
  }
  return rows;
}

// Every campaign file keeps every rule.
TEST(LevelFileRules, EveryShippedLevelKeepsEveryRule) {
  const std::vector<SkillUserData> rows = ShippedSkillRows();
  ASSERT_THAT(rows, Not(IsEmpty()));
  for (int number = 1; number <= kShippedLevels; ++number) {
    const std::string file = fmt::format(PELMORA_SOURCE_DIR "/assets/levels/LevelsJson/Level{}.json", number);
    const std::optional<std::string> text = Files::Read(file);
    ASSERT_TRUE(text) << file;
    const std::optional<LevelConfig> level = LevelConfig::Parse(*text);
    ASSERT_TRUE(level) << file;
    for (const NamedLevelRule& rule : LevelRules()) {
      std::vector<std::string> faults;
      rule.check({.level = *level, .number = number, .skillRows = rows}, faults);
      EXPECT_THAT(faults, IsEmpty()) << "level " << number << ", " << rule.name;
    }
  }
}

}  // namespace
}  // namespace pelmora
