#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/data/record.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace pelmora {

class BirdBase;

// A test level's element counts, as the statistics pass reads them.
struct BroadM {
  std::string id;
  int count = 0;
  PELMORA_RECORD(id, count)
};
struct LevelTestM {
  int duration = 0;
  std::vector<BroadM> board;
  PELMORA_RECORD(duration, board)
};

// A bench that plays a bird level and lines one bird of each kind up to try their clips from the keyboard. It lives
// across scenes, so that it sees the gameplay scene that it opens.
class BirdBench : public Component {
 public:
  struct Setup {
    bool isTestMap = true;
    bool isTestAnim = true;
    int64_t timeTest = 0;
    std::vector<Vec2> posTestAnim;
  };

  explicit BirdBench(Setup setup) : setup(std::move(setup)) {}

  // Logs how many kinds, elements and entries the test level set holds, the averages over 500 levels.
  static void AnalyticLevel();

 protected:
  // Readies the bench's level; false when it cannot be played.
  virtual bool Prepare() = 0;
  // Which birds stand in the line-up, in kind order; the others are removed.
  virtual std::vector<Ref<BirdBase>> LineUp() = 0;

  Setup setup;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine Run();
  void LockMap();
  float LineUpHalfHeight() const;
  void PlayOnAll(std::string_view clip, bool isLoop, std::string_view then = {});
  void OnDestroy() override { StopRoutines(); }

  bool isLinedUp = false;
};

// Plays the test level "Level_10000" and keeps the first bird of each kind for the line-up.
class Createlevel : public BirdBench {
 public:
  using BirdBench::BirdBench;

  // The number that the tool scene gives it, which it does not read: it always plays the test level.
  int level = 0;

 protected:
  bool Prepare() override;
  std::vector<Ref<BirdBase>> LineUp() override;
};

// Plays campaign level `level`, or with the line-up the test level, and lines every bird up.
class TestAnim : public BirdBench {
 public:
  TestAnim(Setup setup, int level) : BirdBench(std::move(setup)), level(level) {}

 protected:
  bool Prepare() override;
  std::vector<Ref<BirdBase>> LineUp() override;

  int level;
};

}  // namespace pelmora
