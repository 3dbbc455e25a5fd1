#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace pelmora {

// One stay of the finger on the screen: it decides between a tap and a drag, and tells the handlers. Points are
// window points.
class Press {
 public:
  Press(Node* hit, Vec2 point) : hit(hit), start(point) {}

  void Begin();
  void MoveTo(Vec2 point);
  void End(Vec2 point, bool mayClick);

 private:
  Pointer PointerAt(Vec2 point) const;
  void TryBeginDrag(Vec2 point);

  Ref<Node> hit;
  Vec2 start;
  Ref<Component> pressed;
  Ref<Component> dragged;
};

}  // namespace pelmora
