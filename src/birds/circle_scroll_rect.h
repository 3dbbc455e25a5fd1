#pragma once

#include <any>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace pelmora {

class CircleScrollRectItemBase;

// A list whose item widgets stand in fixed slots and wrap around as the finger drags, so that a few widgets page
// through a longer content list without end. Every direct child carries an item.
class CircleScrollRect : public Component, public DragHandler {
 public:
  using ReachDestinationEvent = Signal<int>;

  explicit CircleScrollRect(bool horizontal) : horizontal(horizontal) {}

  void RefreshContentListLength();
  void SlideItemPosition(bool reverse, int closestIndex, int targetIndex);
  ReachDestinationEvent& OnDragToTargetPosition() { return onDragToTargetPosition; }

  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;

  std::vector<Ref<CircleScrollRectItemBase>> listItems;
  bool horizontal;
  float oneShiftThreshold = 90;
  std::vector<Vec2> itemPostions;
  Vec2 dragStartPostion;
  bool needAdjust = false;
  int targetPositionIndex = -1;
  int targetContentListIndex = -1;

 private:
  void OnFirstFrame() override;
  float Along(Vec2 point) const { return horizontal ? point.x : point.y; }
  Vec2 Local(const Pointer& pointer) const;
  // True when the list moved by a slot.
  bool Shift(float delta);
  void ShiftOneTime(bool reverse, int step);
  void Snap();
  void AnnounceSelection();

  ReachDestinationEvent onDragToTargetPosition;
};

// One widget of a wrap-around list. The content is whatever the list's owner gives.
class CircleScrollRectItemBase : public Component {
 public:
  virtual void RefreshItemContent(const std::any& content) = 0;
  virtual std::any GetContentListItem(int index) = 0;
  virtual int GetContentListLength() = 0;

  void SetItemConfig(int id, CircleScrollRectItemBase& nItem, CircleScrollRectItemBase& pItem);
  void RefreshContentListLength(int itemListLen);
  void UpdateToCurrentContent();
  void UpdateToNextContent(int step);
  void UpdateToPrevContent(int step);

  Ref<CircleScrollRectItemBase> prevItem;
  Ref<CircleScrollRectItemBase> nextItem;
  int currPosIndex = 0;
  int contentListIndex = 0;
  int itemListIndex = 0;
  int contentListLength = 0;
};

}  // namespace pelmora
