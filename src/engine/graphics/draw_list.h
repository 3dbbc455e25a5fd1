#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/graphic.h"

namespace pelmora {

// A running graphic, with all that it inherits from the nodes above it.
struct DrawItem {
  Ref<Graphic> graphic;
  Affine toWorld;
  // In the node's own space.
  Rect rect;
  // In the world.
  std::optional<Rect> clip;
  // Of the canvas groups; the graphic's own tint is not included.
  float alpha = 1;
  bool isInteractable = true;
  bool blocksTaps = true;

  // Whether a point lies within both the rectangle and the clip.
  bool Contains(Vec2 worldPoint) const;
};

// What is on stage, for drawing and for picking.
class DrawList {
 public:
  // Lowest first: by layer, order, depth and age of whatever holds the sorting, then in tree order. A branch scaled to
  // nothing is left out; a transparent one is listed, since it still takes taps.
  static std::vector<DrawItem> Collect();
};

}  // namespace pelmora
