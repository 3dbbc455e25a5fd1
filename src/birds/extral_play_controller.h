#pragma once

#include "birds/level.h"

namespace pelmora {

// Tells when the obstacles of a bird-pair level have all appeared.
class ExtralPlayController : public Component {
 public:
  explicit ExtralPlayController(Level& level) : level(level) {}

  void Init() { isAllExtralReady = !level->isHasExtral; }
  bool IsAllExtralReady() const { return isAllExtralReady; }

 private:
  Ref<Level> level;
  bool isAllExtralReady = false;
};

}  // namespace pelmora
