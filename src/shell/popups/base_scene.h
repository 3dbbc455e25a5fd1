#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// The root of a scene's interface, as the popup stack sees it.
class BaseScene : public Component {
 public:
  virtual void OnEscapeWhenStackBoxEmpty() = 0;
};

}  // namespace pelmora
