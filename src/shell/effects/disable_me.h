#pragma once

#include "engine/scene/component.h"

namespace pelmora {

// Hides its node, or gives it back to the object pool, a while after each time it is shown.
class DisableMe : public Component {
 public:
  explicit DisableMe(float time, bool isPool = false) : time(time), isPool(isPool) {}

 private:
  void OnEnable() override { StartRoutine(Expire()); }
  Routine Expire();

  float time;
  bool isPool;
};

}  // namespace pelmora
