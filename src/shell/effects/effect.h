#pragma once

#include "engine/scene/component.h"

namespace pelmora {

class Rig;

// A pooled combo flourish that plays once and goes back to the pool.
class Effect : public Component {
 public:
  explicit Effect(Rig& skeletonGraphic);

  void ShowCombo();
  void HandleEnd() const;

 private:
  Ref<Rig> skeletonGraphic;
};

}  // namespace pelmora
