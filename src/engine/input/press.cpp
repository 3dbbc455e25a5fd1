/*
 * Turns one finger's stay into calls on the handlers under it. `Begin` sends the down, `MoveTo`
 * starts a drag or feeds it, and `End` makes a last move and then closes the drag or the press.
 * `pressed` and `dragged` hold who gets the next call, and `Running` checks them again before a
 * call, since an earlier handler may have stopped them.
 */
#include "engine/input/press.h"

#include "engine/graphics/camera.h"
#include "engine/input/picking.h"

namespace pelmora {
namespace {

// In canvas units: a finger always slips a little during a tap.
constexpr float kDragThreshold = 24;

template <class Handler>
Handler* Running(const Ref<Component>& component) {
  return component && component->IsRunning() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
}

}  // namespace

void Press::Begin() {
  if (hit && !IsInteractableInTree(*hit)) hit = nullptr;
  pressed = FindHandler<PointerHandler>(hit.Get());
  if (auto* handler = Running<PointerHandler>(pressed)) handler->OnPointerDown(PointerAt(start));
}

void Press::MoveTo(Vec2 point) {
  // While no handler takes the drag, each later move past the threshold asks again, with the
  // direction measured from the start.
  if (!dragged && Distance(point, start) > kDragThreshold * Screen::PixelsPerCanvasUnit()) TryBeginDrag(point);
  if (auto* handler = Running<DragHandler>(dragged)) handler->OnDrag(PointerAt(point));
}

void Press::End(Vec2 point, bool mayClick) {
  MoveTo(point);
  const Pointer pointer = PointerAt(point);
  if (auto* handler = Running<DragHandler>(dragged)) handler->OnEndDrag(pointer);
  if (!Running<PointerHandler>(pressed)) return;

  // Judged first, since the release may well move or hide what was pressed.
  const bool isClick = mayClick && TapHandlerAt(pointer.position) == pressed.Get();
  Running<PointerHandler>(pressed)->OnPointerUp(pointer);
  if (auto* handler = Running<PointerHandler>(pressed); handler && isClick) handler->OnClick(pointer);
}

Pointer Press::PointerAt(Vec2 point) const { return {Camera::WindowToWorld(point), Camera::WindowToWorld(start)}; }

void Press::TryBeginDrag(Vec2 point) {
  const Pointer pointer = PointerAt(point);
  const Vec2 direction = pointer.position - pointer.pressPosition;
  dragged = FindHandler<DragHandler>(hit.Get(), [&](DragHandler& handler) { return handler.TakesDrag(direction); });
  if (!dragged) return;
  // `pressed` is emptied before its handler hears the release, so `End` sends no second release
  // and no click after a drag.
  if (auto* handler = Running<PointerHandler>(std::exchange(pressed, {}))) handler->OnPointerUp(pointer);
  if (auto* handler = Running<DragHandler>(dragged)) handler->OnBeginDrag(pointer);
}

}  // namespace pelmora
