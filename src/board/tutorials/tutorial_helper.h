#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

class ItemTile;

// A hand that taps three tiles in turn, over and over. There is one such loop at a time.
class TutorialHelper {
 public:
  // Does nothing unless there are exactly three tiles.
  static void TutHandMove(Node& handTut, const std::vector<Ref<ItemTile>>& tutTile3);
  // Leaves the hand where and as it is.
  static void KillMove() { ThisRun().firstMoveSequence.Kill(); }

 private:
  static constexpr float moveDuration = 0.5f;

  struct Run {
    TweenHandle firstMoveSequence;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

}  // namespace pelmora
