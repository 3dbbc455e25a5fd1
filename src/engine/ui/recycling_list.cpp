/*
 * Keeps cells for just the rows near the view. Each pass reads the scroll offset, moves cells that
 * fell out of range from `shown` to `spare`, then gives each missing row a spare cell, making one
 * only when none is left. Reload, ScrollToRow and the late frame all end in that pass.
 */
#include "engine/ui/recycling_list.h"

namespace pelmora {
namespace {

// Kept ready on either side, since the scroll view may still move after the list has looked.
constexpr int kRowsInReserve = 1;

}  // namespace

RecyclingList& RecyclingList::AddTo(Node& viewport, Template cell, float pitch) {
  return viewport.Add<RecyclingList>(ScrollView::AddTo(viewport), std::move(cell), pitch);
}

void RecyclingList::Reload(int rows) {
  // An empty range retires every cell, so all rows in sight go through Show again and post
  // `rowShown`.
  RetireRowsOutside(0, 0);
  rowCount = rows;
  Node& content = scroller->Content();
  content.SetSize({content.Size().x, static_cast<float>(rows) * pitch});
  if (scroller->Offset() > scroller->MaxOffset()) scroller->SetOffset(scroller->MaxOffset());
  ShowRowsInSight();
}

void RecyclingList::ScrollToRow(int row, float seconds) {
  scroller->ScrollTo((static_cast<float>(row) + 0.5f) * pitch - scroller->ViewLength() / 2, seconds);
  ShowRowsInSight();
}

void RecyclingList::ShowRowsInSight() {
  const float top = scroller->Offset();
  // With a pitch of 100, an offset of 250 and a view of 450, rows 2 to 6 are in sight and rows 1
  // to 7 get a cell.
  const int first = std::max(static_cast<int>(top / pitch) - kRowsInReserve, 0);
  const int end = static_cast<int>(std::ceil((top + scroller->ViewLength()) / pitch)) + kRowsInReserve;
  RetireRowsOutside(first, end);
  for (int row = first; row < std::min(end, rowCount); ++row) {
    if (!shown.contains(row)) Show(row);
  }
}

void RecyclingList::RetireRowsOutside(int first, int end) {
  std::erase_if(shown, [&](const auto& entry) {
    if (entry.first >= first && entry.first < end) return false;
    spare.emplace_back(entry.second->SetActive(false));
    return true;
  });
}

void RecyclingList::Show(int row) {
  if (spare.empty()) spare.emplace_back(cell.Make(&scroller->Content()));
  Node& node = *(shown[row] = spare.back());
  spare.pop_back();

  const Rect content = scroller->Content().LocalRect();
  const Vec2 middle{content.Centre().x, content.max.y - (static_cast<float>(row) + 0.5f) * pitch};
  // Taking off the cell's own centre puts its middle there whatever its pivot.
  node.SetLocalPosition(middle - node.LocalRect().Centre()).SetActive(true);
  rowShown.Post(node, row);
}

}  // namespace pelmora
