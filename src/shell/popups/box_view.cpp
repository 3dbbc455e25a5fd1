/*
 * Gives a popup's root the canvas and canvas group that BaseBox looks up on creation, and returns
 * it hidden.
 */
#include "shell/popups/box_view.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "shell/popups/box_controller.h"

namespace pelmora {

Node& AsPopupRoot(Node& root, Layer layer) {
  Canvas::AddTo(root, {layer, BoxController::BASE_INDEX_LAYER});
  root.Add<CanvasGroup>();
  return root.SetActive(false);
}

}  // namespace pelmora
