/*
 * Moves a ring of items through fixed slots, so that a few items can show a content list that
 * repeats without end. The first frame sorts the items into slots and links neighbours. A drag
 * pulls them towards the next slot until Shift calls ShiftOneTime, which settles them there and
 * gives an item that wraps round the content next to its neighbour's. The end of a drag snaps
 * items left between slots and posts the content index at the target slot if it changed.
 */
#include "birds/circle_scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

void CircleScrollRectItemBase::SetItemConfig(int id, CircleScrollRectItemBase& nItem, CircleScrollRectItemBase& pItem) {
  itemListIndex = id;
  nextItem = nItem;
  prevItem = pItem;
}

void CircleScrollRectItemBase::RefreshContentListLength(int itemListLen) {
  contentListLength = GetContentListLength();
  if (contentListLength <= 0) {
    contentListIndex = 0;
    return;
  }
  // The middle item shows content 0 and the rest count outwards from it, wrapping round: 5 items
  // over 3 entries show 1, 2, 0, 1, 2.
  const int middle = itemListLen / 2;
  const int length = contentListLength;
  if (itemListIndex == middle) {
    contentListIndex = 0;
  } else if (itemListIndex > middle) {
    contentListIndex = (itemListIndex - middle) % length;
  } else {
    int index = itemListIndex + length - middle;
    while (index < 0) index += length;
    contentListIndex = index % length;
  }
  UpdateToCurrentContent();
}

void CircleScrollRectItemBase::UpdateToCurrentContent() {
  if (contentListLength > 0) RefreshItemContent(GetContentListItem(contentListIndex));
}

void CircleScrollRectItemBase::UpdateToNextContent(int step) {
  // In a move of one slot prevItem does not wrap as well, so its content is right to count from.
  // With 3 entries, 2 is followed by 0.
  contentListIndex = prevItem->contentListIndex + step;
  if (contentListIndex == contentListLength) contentListIndex = 0;
  UpdateToCurrentContent();
}

void CircleScrollRectItemBase::UpdateToPrevContent(int step) {
  contentListIndex = nextItem->contentListIndex - step;
  if (contentListIndex < 0) contentListIndex = contentListLength - 1;
  UpdateToCurrentContent();
}

void CircleScrollRect::OnFirstFrame() {
  listItems.clear();
  for (Node* const child : GetNode().Children()) {
    if (auto* const item = child->Get<CircleScrollRectItemBase>()) listItems.emplace_back(item);
  }
  if (listItems.empty()) return;
  // Slot 0 lies farthest along the axis; the slot indices and the neighbour links below rest on
  // this order.
  std::ranges::sort(listItems, [this](const Ref<CircleScrollRectItemBase>& a, const Ref<CircleScrollRectItemBase>& b) {
    return Along(a->GetNode().LocalPosition()) > Along(b->GetNode().LocalPosition());
  });
  const int n = static_cast<int>(listItems.size());
  itemPostions.clear();
  for (int i = 0; i < n; ++i) {
    CircleScrollRectItemBase& item = *listItems[i];
    itemPostions.push_back(item.GetNode().LocalPosition());
    item.SetItemConfig(i, *listItems[(i + 1) % n], *listItems[(i - 1 + n) % n]);
    item.currPosIndex = i;
  }
  RefreshContentListLength();
  AnnounceSelection();
  // Forgetting the index just posted makes the end of the first drag post one again, even if the
  // same content is selected.
  targetContentListIndex = -1;
  if (targetPositionIndex < 0) targetPositionIndex = n / 2;
}

void CircleScrollRect::RefreshContentListLength() {
  for (const Ref<CircleScrollRectItemBase>& item : listItems) {
    item->RefreshContentListLength(static_cast<int>(listItems.size()));
  }
}

void CircleScrollRect::AnnounceSelection() {
  if (targetPositionIndex >= std::ssize(listItems)) return;
  const auto found = std::ranges::find(listItems, targetPositionIndex, &CircleScrollRectItemBase::currPosIndex);
  const int index = found == listItems.end() ? 0 : (*found)->contentListIndex;
  if (index == targetContentListIndex) return;
  targetContentListIndex = index;
  onDragToTargetPosition.Post(index);
}

// The finger comes in world units; the slots and the threshold are in the list's own.
Vec2 CircleScrollRect::Local(const Pointer& pointer) const {
  return GetNode().ToWorld().Inverse().Map(pointer.position);
}

void CircleScrollRect::OnBeginDrag(const Pointer& pointer) {
  needAdjust = false;
  dragStartPostion = Local(pointer);
}

void CircleScrollRect::OnDrag(const Pointer& pointer) {
  if (Shift(Along(Local(pointer) - dragStartPostion))) dragStartPostion = Local(pointer);
}

void CircleScrollRect::OnEndDrag(const Pointer&) {
  if (needAdjust) Snap();
  AnnounceSelection();
}

bool CircleScrollRect::Shift(float delta) {
  const int n = static_cast<int>(listItems.size());
  if (n <= 1 || delta == 0) return false;
  needAdjust = true;
  for (const Ref<CircleScrollRectItemBase>& item : listItems) {
    const int target = item->currPosIndex + (delta < 0 ? 1 : -1);
    if (target < 0 || target >= n) continue;
    const float t = std::abs(delta) / oneShiftThreshold;
    Node& node = item->GetNode();
    // The item starts from where it stands, not from its slot: two events at t 0.5 take it half
    // and then three quarters of the way.
    if (t <= 1) node.SetLocalPosition(Lerp(node.LocalPosition(), itemPostions[target], t));
    if (t >= 1 || std::abs(Along(node.LocalPosition()) - Along(itemPostions[target])) <= 1) {
      ShiftOneTime(delta >= 0, 1);
      return true;
    }
  }
  return false;
}

void CircleScrollRect::ShiftOneTime(bool reverse, int step) {
  needAdjust = false;
  const int n = static_cast<int>(listItems.size());
  for (const Ref<CircleScrollRectItemBase>& item : listItems) {
    const int moved = reverse ? item->currPosIndex - step : item->currPosIndex + step;
    // The remainder of a negative number is negative or zero in C++, hence the added n: with 5
    // slots, -1 becomes 4 and 5 becomes 0.
    const int slot = ((moved % n) + n) % n;
    item->GetNode().SetLocalPosition(itemPostions[slot]);
    item->currPosIndex = slot;
    if (moved < 0) item->UpdateToNextContent(1);
    if (moved >= n) item->UpdateToPrevContent(1);
  }
}

void CircleScrollRect::SlideItemPosition(bool reverse, int /*closestIndex*/, int /*targetIndex*/) {
  ShiftOneTime(reverse, 1);
}

// Needs a list that is not empty; OnEndDrag comes here after Shift has raised needAdjust, which
// takes at least two items. If the item from slot 3 is nearest to target slot 2, step is 1 and all
// items move on by one. If the target slot's own item is nearest, step is 0 and all go back to
// their slots.
void CircleScrollRect::Snap() {
  const int n = static_cast<int>(itemPostions.size());
  const int target = targetPositionIndex < n ? targetPositionIndex : n / 2;
  const float goal = Along(itemPostions[target]);
  const auto closest = std::ranges::min_element(listItems, {}, [this, goal](const Ref<CircleScrollRectItemBase>& item) {
    return std::abs(Along(item->GetNode().LocalPosition()) - goal);
  });
  const int step = std::abs((*closest)->currPosIndex - target);
  ShiftOneTime(Along((*closest)->GetNode().LocalPosition()) < goal, step);
}

}  // namespace pelmora
