#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

// The level that the gameplay scene plays, as its root and the popups over it reach it: the tile board, or with the
// bird line on, the bird level, which takes the board's place.
class LevelInPlay : public Component {
 public:
  // Builds the level from its file; one that cannot be played leads home.
  virtual void Start() = 0;
  // Pausing works only on a level in play, and resuming only on a paused one.
  virtual void PauseLevel(bool isPause) = 0;
  // After the revive popup has been paid for.
  virtual void Revive() = 0;
  // The send-back button beside the bar.
  virtual void SendBack() = 0;

  // What a win pays and shows.
  virtual int HammerReward() const = 0;
  virtual int CoinReward() const = 0;
  virtual int IdHardMode() const = 0;
  virtual int StarWin() const = 0;
  // What the player gives up by leaving the level now.
  virtual std::vector<RewardRandom> ItemsMissed() const = 0;
};

}  // namespace pelmora
