#pragma once

#include <fstream>
#include <string>

#include "birds/bird_base.h"
#include "birds/bird_line.h"
#include "birds/level.h"
#include "birds/map.h"
#include "birds/slot_controller.h"
#include "board/game_play_controller.h"
#include "engine/storage/assets.h"
#include "support/game_test.h"

namespace pelmora {

// The whole game with every level a bird level, on level files that the test writes.
class BirdTest : public GameTest {
 protected:
  // Past the lessons and the first level's calm.
  static constexpr int kLevel = 61;

  BirdTest() { BirdLine::SetOn(true); }
  explicit BirdTest(const std::function<void(drive::PlayerOptions&)>& adjust) : GameTest(adjust) {
    BirdLine::SetOn(true);
  }
  ~BirdTest() override { BirdLine::SetOn(false); }

  // Goal kind 0 and filler kind 1, none hidden: the goal's birds come first, as Birds/0 and on.
  static LevelConfig Simple(int goals = 2, int fillers = 4) {
    return {.idMap = 1,
            .timePlay = 100,
            .birdLevelData = {{.idBird = 0, .total = goals}, {.idBird = 1, .total = fillers}},
            .requirements = {{.idBird = 0, .numRequire = goals}}};
  }

  void Open(const LevelConfig& level, int number = kLevel) {
    OpenFile(ToJsonText(level), number);
    Play("until state Playing");
  }

  void OpenFile(const std::optional<std::string>& text, int number = kLevel) {
    namespace fs = std::filesystem;
    if (Assets::Root() != assets.Path()) {
      for (const fs::directory_entry& entry : fs::directory_iterator(Assets::Root())) {
        if (entry.path().filename() != "levels") fs::create_symlink(entry, assets.Path() / entry.path().filename());
      }
      fs::create_directories(assets.Path() / "levels/LevelsJson");
      Assets::SetRoot(assets.Path());
      Play("config sugget_buyer_config {}\n start");
    }
    const fs::path file = Assets::PathOf(fmt::format("levels/LevelsJson/Level{}.json", number));
    fs::remove(file);
    if (text) std::ofstream(file) << *text;
    Play(fmt::format("level {}", number));
  }

  static GamePlayController& Controller() { return *GamePlayController::Instance(); }
  static Level& TheLevel() { return *Level::Instance(); }
  static BirdBase& Bird(int index) { return *TheLevel().BirdParent().Find(std::to_string(index))->Get<BirdBase>(); }
  static int Found(int kind) { return (*TheLevel().requirements.Find(kind))->numFound; }
  void Tap(int index) { Play(fmt::format("tap Birds/{}", index)); }
  // A tap, and the flight into the house that follows it.
  void TapBird(const BirdBase& bird) { Play(fmt::format("tap Birds/{}\n wait 0.6", bird.GetNode().Name())); }
  static BirdBase& At(int perch) { return *TheLevel().map->FindById(perch)->birdOn; }
  // The birds of a kind that no obstacle binds, in placement order.
  static std::vector<Ref<BirdBase>> Plain(int kind) {
    std::vector<Ref<BirdBase>> birds;
    for (const Ref<BirdBase>& bird : *TheLevel().birdsInLevel.Find(kind)) {
      if (!bird->IsHasExtral()) birds.push_back(bird);
    }
    return birds;
  }

 private:
  TempFolder assets;
};

}  // namespace pelmora
