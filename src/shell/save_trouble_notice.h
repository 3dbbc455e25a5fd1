#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// Tells the player, once in a run, that what is played is not being kept and why, on the first home screen after the
// saves begin to fail, with no other popup open. The saves themselves keep trying.
class SaveTroubleNotice : public Component {
 private:
  void OnFrame() override;

  bool isTold = false;
};

}  // namespace pelmora
