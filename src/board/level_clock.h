#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// The clock of the bird level, which the gameplay scene always holds: with the bird line on it is the level's own,
// and while tiles are played it stands by and counts. The board's lessons hold it, its booster hints read it, and the
// boosters chosen before a level wait for the level's obstacles.
class LevelClock : public Component {
 public:
  // A lesson stops the clock and the finger while it shows.
  virtual void Hold(bool isHeld) = 0;
  // The seconds on the clock.
  virtual float ShownSeconds() const = 0;
  // Every obstacle of the level has appeared; a level without any is ready at once.
  virtual bool AreObstaclesReady() const = 0;
};

}  // namespace pelmora
