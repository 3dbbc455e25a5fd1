#include "birds/bird_benches.h"
#include "birds/fsm_bird.h"
#include "engine/storage/files.h"
#include "support/bird_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

using BenchTest = BirdTest;

// The bench binds the birds of the level that it opened, keeps one of each kind, and moves to a place only those that
// have one.
TEST_F(BenchTest, TheLineUpTakesOneBirdOfEachKindAndLeavesThoseWithoutAPlace) {
  Play("start");
  Node& root = Node::MakeRoot("Createlevel");
  root.KeepAcrossScenes();
  const std::vector<Vec2> places{{-1, 2}, {1, 2}};
  root.Add<Createlevel>(BirdBench::Setup{.posTestAnim = places});
  Play("until scene GamePlay\n until state Playing\n wait 0.2");
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) EXPECT_EQ(bird->LockMoveCount(), 1);
  }
  EXPECT_TRUE(TheLevel().map->flockController->isLockFlock);

  Play("wait 7");
  std::vector<Ref<BirdBase>> kept;
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    ASSERT_EQ(birds.size(), 1);
    kept.push_back(birds.front());
  }
  EXPECT_EQ(kept.size(), 10);
  EXPECT_EQ(kept[0]->Position(), places[0]);
  EXPECT_EQ(kept[1]->Position(), places[1]);
  EXPECT_NE(kept[2]->Position(), places[1]);
  EXPECT_TRUE(kept[2]->fsm->lockFSM);
  EXPECT_FALSE(TheLevel().map->GetNode().IsActive());
  root.Destroy();
}

// The statistics read the set's files by their numbered names, past the ninth, and average over 500 levels in whole
// numbers, as the designers' sheet does.
TEST_F(BenchTest, TheStatisticsOfTheTestSetAverageOverFiveHundredLevels) {
  OpenFile(std::nullopt);
  std::filesystem::create_directories(Assets::PathOf("levels/LevelsM"));
  for (int n = 1; n <= 25; ++n) {
    LevelTestM level{.duration = 60};
    for (int i = 0; i < 20; ++i) level.board.push_back({.id = fmt::format("k{}", i % 7), .count = 2});
    std::ofstream(Assets::PathOf(fmt::format("levels/LevelsM/Level{:04}.json", n))) << ToJsonText(level);
  }
  LogCapture log;
  BirdBench::AnalyticLevel();
  EXPECT_TRUE(log.Has("Tổng số loại: 7"));
  // 25 × 20 entries of 2: a thousand elements, five hundred entries.
  EXPECT_TRUE(log.Has("TB số lượng element / level: 2"));
  EXPECT_TRUE(log.Has("TB số loại / level: 1"));
}

// Every level of the shipped test set reads as a test level, with its time and what stands in its garden.
TEST(BenchTestSet, EveryShippedTestLevelReads) {
  for (int n = 1; n <= 99; ++n) {
    const std::string file = fmt::format(PELMORA_SOURCE_DIR "/assets/levels/LevelsM/Level{:04}.json", n);
    const std::optional<std::string> text = Files::Read(file);
    ASSERT_TRUE(text) << file;
    const std::optional<LevelTestM> level = FromJsonText<LevelTestM>(*text);
    ASSERT_TRUE(level) << file;
    EXPECT_GT(level->duration, 0) << file;
    EXPECT_FALSE(level->board.empty()) << file;
    for (const BroadM& element : level->board) {
      EXPECT_FALSE(element.id.empty()) << file;
      EXPECT_GT(element.count, 0) << file;
    }
  }
}

}  // namespace
}  // namespace pelmora
