#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/graphics/sorting.h"
#include "engine/scene/node.h"

namespace pelmora {

class Painter;

// Anything that is drawn or can be tapped, in the world or on a canvas. It lies in its node's rectangle.
class Graphic : public Component {
 public:
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  float Alpha() const { return tint.a; }
  void SetAlpha(float value) { tint.a = value; }

  // Without a sorting of its own, a graphic is drawn in tree order within the nearest canvas.
  const std::optional<Sorting>& OwnSorting() const { return sorting; }
  void SetSorting(std::optional<Sorting> value) { sorting = value; }
  void SetLayer(Layer layer) { sorting = {layer, sorting ? sorting->order : 0}; }
  void SetOrder(int order) { sorting = {sorting ? sorting->layer : Layer::Default, order}; }

  // Off unless set. A graphic that takes taps keeps them from everything beneath it, however transparent it is.
  bool TakesTaps() const { return takesTaps; }
  void SetTakesTaps(bool value) { takesTaps = value; }

  Tweener<Graphic> Tween() { return Tweener(*this); }

  // Draws in the node's own space. The painter already holds the transform, the clip and the tint.
  virtual void Draw(Painter& painter, const Rect& rect) const = 0;

 private:
  Color tint;
  std::optional<Sorting> sorting;
  bool takesTaps = false;
};

}  // namespace pelmora
