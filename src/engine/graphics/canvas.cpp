/*
 * Sizes canvases on root nodes to the screen and scales them by the camera, when added or enabled
 * and again in `FitAll`; `Fit` leaves nodes with a parent alone.
 */
#include "engine/graphics/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

namespace pelmora {

Canvas& Canvas::AddTo(Node& root, Sorting sorting) {
  Canvas& canvas = root.Add<Canvas>(sorting);
  canvas.Fit();
  return canvas;
}

void Canvas::FitAll() {
  for (const Node* root : World::Roots()) {
    if (const Canvas* canvas = root->Get<Canvas>()) canvas->Fit();
  }
}

void Canvas::Fit() const {
  if (!GetNode().Parent()) GetNode().SetPlace({.size = Screen::CanvasSize()}).SetScale(Camera::CanvasScale());
}

}  // namespace pelmora
