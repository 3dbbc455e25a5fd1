#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// The player's place in the gameplay scene. A tile level keeps nothing here.
class PlayerContain : public Component {
 public:
  void Init() {}
};

}  // namespace pelmora
