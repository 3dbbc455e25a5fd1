#pragma once

#include "engine/graphics/graphic.h"

namespace pelmora {

// Makes its node's rectangle take taps and draws nothing. It is sorted like any graphic, and switched by `SetEnabled`.
class TouchArea : public Graphic {
 public:
  TouchArea() { SetTakesTaps(true); }

  static void EnsureOn(Node& node) {
    if (!node.Get<TouchArea>()) node.Add<TouchArea>();
  }

  void Draw(Painter&, const Rect&) const override {}
};

}  // namespace pelmora
