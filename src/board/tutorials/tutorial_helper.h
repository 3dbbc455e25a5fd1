#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class ItemTile;

// A hand that taps three tiles in turn, over and over. There is one such loop at a time.
class TutorialHelper {
 public:
  // Does nothing unless there are exactly three tiles.
  static void TutHandMove(Node& handTut, const std::vector<Ref<ItemTile>>& tutTile3);
  // Leaves the hand where and as it is.
  static void KillMove() { firstMoveSequence.Kill(); }

 private:
  static constexpr float moveDuration = 0.5f;
  static inline TweenHandle firstMoveSequence;
};

}  // namespace pelmora
