#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace pelmora {

// The node of the topmost graphic that takes a tap at a world point, or none.
Node* PickNode(Vec2 point, const std::vector<DrawItem>& stage = DrawList::Collect());
// The component that a tap at a world point would reach, or none.
Component* TapHandlerAt(Vec2 point);
// False below a canvas group that is not interactable.
bool IsInteractableInTree(const Node& node);

// The nearest running component at or above `node` that is a `Handler` and that `accepts`.
template <class Handler, class Accepts>
Component* FindHandler(const Node* node, Accepts accepts) {
  for (; node; node = node->Parent()) {
    for (Component* component : node->Components()) {
      auto* const handler = dynamic_cast<Handler*>(component);
      if (handler && component->IsRunning() && accepts(*handler)) return component;
    }
  }
  return nullptr;
}

template <class Handler>
Component* FindHandler(const Node* node) {
  return FindHandler<Handler>(node, [](const Handler&) { return true; });
}

}  // namespace pelmora
