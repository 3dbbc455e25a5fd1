#pragma once

#include "engine/graphics/label.h"

namespace pelmora {

namespace quillet {

// Shows the frame time and rate in the top left corner, over every scene. It wants a root node of its own.
class FPSDisplay : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;
  void Show() const;

  Ref<Label> label;
  float deltaTime = 0;
};

}  // namespace quillet

}  // namespace pelmora
