/*
 * Stores a node's transform and rectangle and derives world values from them on demand, walking up
 * through the parents. Nothing is cached, so a change to a parent shows in its children at the
 * next read.
 */
#include "engine/scene/node.h"

namespace pelmora {

Node& Node::SetPosition(Vec2 value) {
  position = value;
  return *this;
}

Node& Node::SetWorldPosition(Vec2 value) {
  return SetLocalPosition(parent ? parent->ToWorld().Inverse().Map(value) : value);
}

Node& Node::SetScale(Vec2 value) {
  scale = value;
  return *this;
}

Node& Node::SetRotation(float degrees) {
  rotation = degrees;
  return *this;
}

Node& Node::SetDepth(float value) {
  depth = value;
  return *this;
}

Affine Node::ToWorld() const { return parent ? parent->ToWorld() * ToParent(parent->LocalRect()) : ToParent({}); }

Node& Node::SetPlace(const Place& place) {
  extraSize = place.size;
  return SetAnchor(place.anchor).SetPivot(place.pivot).SetPosition(place.at);
}

Node& Node::SetSize(Vec2 value) {
  // `RectWithin` adds the anchors' span back: with anchors at 0 and 1 in a parent 100 wide, a
  // width of 80 is kept as -20.
  extraSize = anchorMin == anchorMax ? value : value - ParentRect().Size() * (anchorMax - anchorMin);
  return *this;
}

Node& Node::SetPivot(Vec2 value) {
  pivot = value;
  return *this;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  return *this;
}

Node& Node::Stretch(const Insets& insets) {
  anchorMin.y = 0;
  anchorMax.y = 1;
  extraSize.y = -insets.bottom - insets.top;
  // With insets of 10 below and 20 above and a pivot of 0.5, the extra size is -30 and the
  // position 10 - 15 = -5. In a parent 100 high the pivot stands 45 above the lower edge, and the
  // rectangle, 70 high, starts at 10.
  position.y = insets.bottom + extraSize.y * pivot.y;
  return StretchX(insets.left, insets.right);
}

Node& Node::StretchX(float left, float right) {
  anchorMin.x = 0;
  anchorMax.x = 1;
  extraSize.x = -left - right;
  position.x = left + extraSize.x * pivot.x;
  return *this;
}

Rect Node::RectWithin(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + extraSize;
  return {-size * pivot, size - size * pivot};
}

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace pelmora
