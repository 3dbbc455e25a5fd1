#pragma once

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace pelmora {

enum class Axis { Horizontal, Vertical };

// A window on a larger content node, which follows the finger, glides on and springs back from beyond its ends.
// The content's position is the only state, so other code may move or tween it freely.
class ScrollView : public Component, public DragHandler {
 public:
  ScrollView(Node& content, Axis axis) : content(content), axis(axis) {}

  // Masks `viewport` and gives it an empty content, which hangs from its top or left side and spans the other way.
  static ScrollView& AddTo(Node& viewport, Axis axis = Axis::Vertical);

  Signal<> dragBegan;
  Signal<> dragEnded;

  Node& Content() const { return *content; }
  float ViewLength() const;

  // How much of the content lies beyond the top or left side.
  float Offset() const;
  void SetOffset(float offset);
  float MaxOffset() const;
  // From 0 at the top or left end to 1 at the other.
  void SetNormalizedPosition(float position) { SetOffset(position * MaxOffset()); }

  // A drag cuts these short. With no time given they take effect at once.
  TweenHandle ScrollTo(float offset, float seconds = 0);
  // Brings a node of the content as near to the middle as the ends allow.
  TweenHandle ScrollToChild(const Node& child, float seconds = 0);

  bool IsDragged() const { return isDragged; }
  // Of the offset, per second.
  float Velocity() const { return velocity; }
  void StopMovement();

  bool TakesDrag(Vec2 direction) const override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  bool OnWheel(float notches) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void OnLateFrame() override;

  // The way the content moves as the offset grows.
  Vec2 Forward() const { return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
  float Along(Vec2 vector) const { return axis == Axis::Vertical ? vector.y : -vector.x; }
  float FingerAt(const Pointer& pointer) const;
  float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  void MoveContentTo(float offset) const;

  Ref<Node> content;
  Axis axis;
  TweenHandle scrolling;
  float velocity = 0;
  bool isDragged = false;
  // The offset less the finger's place, as the drag began.
  float grip = 0;
};

}  // namespace pelmora
