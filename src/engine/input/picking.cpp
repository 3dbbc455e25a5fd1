/*
 * Finds the topmost tappable graphic by walking the draw list from its end, then climbs the node
 * tree to find its handler.
 */
#include "engine/input/picking.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_group.h"

namespace pelmora {

Node* PickNode(Vec2 point, const std::vector<DrawItem>& stage) {
  if (!Camera::View().Contains(point)) return nullptr;
  const auto hit = std::find_if(stage.rbegin(), stage.rend(), [point](const DrawItem& item) {
    return item.blocksTaps && item.graphic->TakesTaps() && item.Contains(point);
  });
  return hit == stage.rend() ? nullptr : &hit->graphic->GetNode();
}

Component* TapHandlerAt(Vec2 point) {
  const Node* const hit = PickNode(point);
  // A graphic in a group that is not interactable still takes the hit, so the tap does not fall
  // through to what lies beneath.
  return hit && IsInteractableInTree(*hit) ? FindHandler<PointerHandler>(hit) : nullptr;
}

bool IsInteractableInTree(const Node& node) {
  const auto* const group = node.Get<CanvasGroup>();
  // One such group anywhere above is enough, even beyond a nearer interactable one; a disabled
  // group is ignored.
  if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  return !node.Parent() || IsInteractableInTree(*node.Parent());
}

}  // namespace pelmora
