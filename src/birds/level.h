#pragma once

#include <map>

#include "engine/scene/node.h"

namespace pelmora {

class SlotController;

// A level's goal for one kind of bird.
struct RequriemntData {
  int numRequire = 0;
  int numFound = 0;
};

// The controller of a bird-pair level. The gameplay scene always holds one; while tiles are played it has no birds, and
// only its clock runs.
class Level : public Component {
 public:
  Level(Link<SlotController> slotController, float timePlayRequire)
      : slotController(slotController), timePlayRequire(timePlayRequire) {}

  // Counts one more bird as landed. Play begins with the last.
  void CheckAllBirdReady();
  // Each ends the level once.
  virtual void Win();
  virtual void Lose();

  // The seconds on the clock. They grow again once the time has run out.
  float ShownTime() const { return std::abs(timePlayRequire - timePlayLevel + 1); }

  // Over all goals, from 0 to 1; 0 when there are none.
  float GetPercentRequirementFound() const;

  // From a won bird level until the home screen opens.
  static inline bool isHasBeenWinLevel = false;

  const Ref<SlotController> slotController;
  float timePlayRequire;
  float timePlayLevel = 0;
  // By kind of bird.
  std::map<int, RequriemntData> requirements;
  int numBirdInLevel = 0;
  // The level has obstacles.
  bool isHasExtral = false;
  // Set by a tutorial step to stop the clock.
  bool isTempPauseLevel = false;

 private:
  void OnFrame() override;

  int numBirdCount = 0;
  bool isWon = false;
  bool isLose = false;
};

}  // namespace pelmora
