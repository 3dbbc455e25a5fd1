#pragma once

#include <map>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace pelmora {

// A long list of equal rows in a vertical scroll view. Only the rows in sight have a cell, and cells are used again.
class RecyclingList : public Component {
 public:
  // `pitch` is the distance from one row to the next.
  RecyclingList(ScrollView& scroller, Template cell, float pitch)
      : scroller(scroller), cell(std::move(cell)), pitch(pitch) {}

  static RecyclingList& AddTo(Node& viewport, Template cell, float pitch);

  // A cell is about to show the row of this index: fill it in.
  Signal<Node&, int> rowShown;

  ScrollView& Scroller() const { return *scroller; }
  // Fills every cell anew, and keeps the scroll position as far as the rows reach.
  void Reload(int rows);
  void ScrollToRow(int row, float seconds = 0);

 private:
  void OnLateFrame() override { ShowRowsInSight(); }

  void ShowRowsInSight();
  void RetireRowsOutside(int first, int end);
  void Show(int row);

  Ref<ScrollView> scroller;
  Template cell;
  float pitch;
  int rowCount = 0;
  std::map<int, Ref<Node>> shown;
  std::vector<Ref<Node>> spare;
};

}  // namespace pelmora
