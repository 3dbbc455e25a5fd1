#pragma once

#include "engine/graphics/sorting.h"
#include "engine/scene/node.h"

namespace pelmora {

// Gives a branch one place in the drawing order; within it, graphics are drawn in tree order. A canvas on a root node
// also fits that node to the screen, in canvas units; on any other node it only sets the order.
class Canvas : public Component {
 public:
  explicit Canvas(Sorting sorting = {Layer::UI}) : sorting(sorting) {}

  // Makes `root` a fitted canvas at once, so that what is built below it can already measure itself.
  static Canvas& AddTo(Node& root, Sorting sorting);

  const Sorting& GetSorting() const { return sorting; }
  void SetSorting(Sorting value) { sorting = value; }
  void SetLayer(Layer layer) { sorting.layer = layer; }
  void SetOrder(int order) { sorting.order = order; }

  // Runs at the end of each frame: until then, canvas nodes keep the world positions they had under the old camera.
  static void FitAll();

 protected:
  void OnEnable() override { Fit(); }

 private:
  void Fit() const;

  Sorting sorting;
};

}  // namespace pelmora
