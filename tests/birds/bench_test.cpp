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

// The statistics read the set's files by their numbered names, past the ninth, and average in whole numbers over the
// levels that were read: a file that is missing or does not read is no level of the set.
TEST_F(BenchTest, TheStatisticsOfTheTestSetAverageOverTheLevelsRead) {
  OpenFile(std::nullopt);
  std::filesystem::create_directories(Assets::PathOf("levels/LevelsM"));
  const auto write = [](int n, const std::string& text) {
    std::ofstream(Assets::PathOf(fmt::format("levels/LevelsM/Level{:04}.json", n))) << text;
  };
  struct Case {
    int levels;
    std::string_view kinds, elements, entries;
  };
  for (const Case& check : {Case{0, "0", "0", "0"}, Case{25, "7", "40", "20"}}) {
    SCOPED_TRACE(check.levels);
    for (int n = 1; n <= check.levels; ++n) {
      LevelTestM level{.duration = 60};
      for (int i = 0; i < 20; ++i) level.board.push_back({.id = fmt::format("k{}", i % 7), .count = 2});
      write(n, ToJsonText(level));
    }
    write(check.levels + 2, "{\"board\": [");
    LogCapture log;
    BirdBench::AnalyticLevel();
    EXPECT_TRUE(log.Has(fmt::format("Tổng số loại: {}", check.kinds)));
    EXPECT_TRUE(log.Has(fmt::format("TB số lượng element / level: {}", check.elements)));
    EXPECT_TRUE(log.Has(fmt::format("TB số loại / level: {}", check.entries)));
  }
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
