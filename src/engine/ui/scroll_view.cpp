/*
 * Moves a content node behind a mask by finger, wheel, tween, glide and spring. The offset is read
 * back from the content's position each time, and all of these write it through MoveContentTo. A
 * drag or a tween has the content to itself; once neither runs, OnLateFrame carries on with the
 * velocity that the drag left and pulls any overshoot back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/graphics/rect_mask.h"
#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/ui/layout.h"

namespace pelmora {
namespace {

// Rates are per second: what they act on shrinks by a factor of e in 1 / rate seconds.
constexpr float kGlideFriction = 2.5f;
// Twelve times the glide's friction, so a fling dies soon after it passes an end.
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 25;

// Decay by a factor never reaches zero, so slower speeds and, below, smaller distances count as
// none.
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.25f;
constexpr float kStretchResistance = 0.55f;
constexpr float kWheelStep = 200;

// The exponential makes the result independent of the frame rate: two frames of 10 ms leave as
// much as one of 20.
float Remaining(float rate) { return std::exp(-rate * FrameTime::Delta(TimeKind::Real)); }

// Gives less and less the further the finger pulls, and never a whole view's length.
float Stretched(float pull, float viewLength) {
  // Without this, a view of no length would give 0 / 0.
  if (pull == 0) return 0;
  // Pulling 1000 past the end of a view of 1000 moves the content about 355.
  return pull * kStretchResistance * viewLength / (std::abs(pull) * kStretchResistance + viewLength);
}

}  // namespace

ScrollView& ScrollView::AddTo(Node& viewport, Axis axis) {
  const Vec2 start = axis == Axis::Vertical ? anchor::kTop : anchor::kLeft;
  Node& content = viewport.AddChild("content", {.pivot = start});
  if (axis == Axis::Vertical) {
    content.SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  } else {
    content.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
  }
  viewport.Add<RectMask>();
  return viewport.Add<ScrollView>(content, axis);
}

void ScrollView::OnCreate() { TouchArea::EnsureOn(GetNode()); }

void ScrollView::OnDisable() {
  isDragged = false;
  velocity = 0;
}

// Along turns a horizontal size negative, hence the absolute value.
float ScrollView::ViewLength() const { return std::abs(Along(GetNode().Size())); }
float ScrollView::MaxOffset() const { return std::max(std::abs(Along(content->Size())) - ViewLength(), 0.0f); }

float ScrollView::Offset() const {
  const auto topLeft = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
  return Along(content->LocalPosition() + topLeft(content->LocalRect()) - topLeft(GetNode().LocalRect()));
}

void ScrollView::SetOffset(float offset) {
  StopMovement();
  MoveContentTo(offset);
}

// Neither clamps nor stops movement, so a drag keeps its velocity and may overshoot.
void ScrollView::MoveContentTo(float offset) const {
  content->SetPosition(content->Position() + Forward() * (offset - Offset()));
}

TweenHandle ScrollView::ScrollTo(float offset, float seconds) {
  StopMovement();
  if (seconds <= 0) MoveContentTo(Clamped(offset));
  if (seconds <= 0) return {};
  scrolling = Tweens::Value(this, Offset(), Clamped(offset), seconds, [this](float now) { MoveContentTo(now); });
  return scrolling.Ease(Ease::OutCubic).RealTime();
}

TweenHandle ScrollView::ScrollToChild(const Node& child, float seconds) {
  // The layout must have placed the child before its position is read.
  if (const auto* layout = content->Get<LayoutGroup>(); layout && layout->IsEnabled()) layout->Apply();
  // Summed node by node, since the world transform is flat while a popup still has a scale of 0.
  Vec2 centre = child.LocalRect().Centre();
  for (const Node* node = &child; node != &GetNode() && node->Parent(); node = node->Parent()) {
    centre = node->ToParent(node->Parent()->LocalRect()).Map(centre);
  }
  return ScrollTo(Offset() + Along(GetNode().LocalRect().Centre() - centre), seconds);
}

void ScrollView::StopMovement() {
  scrolling.Kill();
  velocity = 0;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  // An exact diagonal counts as vertical, so of two crossed views just one takes it.
  return (std::abs(direction.y) >= std::abs(direction.x)) == (axis == Axis::Vertical);
}

float ScrollView::FingerAt(const Pointer& pointer) const {
  return Along(GetNode().ToWorld().Inverse().Map(pointer.position));
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
  StopMovement();
  isDragged = true;
  grip = Offset() - FingerAt(pointer);
  dragBegan.Post();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!isDragged) return;
  const float wanted = grip + FingerAt(pointer);
  const float offset = Clamped(wanted) + Stretched(wanted - Clamped(wanted), ViewLength());
  // A frame of no length would divide by zero.
  if (const float delta = FrameTime::Delta(TimeKind::Real); delta > 0) {
    velocity = Lerp((offset - Offset()) / delta, velocity, Remaining(kVelocityFollowRate));
  }
  // Moved last, because the velocity above is measured from the old offset.
  MoveContentTo(offset);
}

void ScrollView::OnEndDrag(const Pointer&) {
  if (std::exchange(isDragged, false)) dragEnded.Post();
}

bool ScrollView::OnWheel(float notches) {
  if (axis != Axis::Vertical || MaxOffset() == 0) return false;
  SetOffset(Clamped(Offset() - notches * kWheelStep));
  return true;
}

void ScrollView::OnLateFrame() {
  if (isDragged || scrolling.IsPlaying()) return;
  if (Input::WentDown() && GetNode().WorldRect().Contains(Input::PointerPosition())) velocity = 0;
  const float offset = Offset() + velocity * FrameTime::Delta(TimeKind::Real);
  const float overshoot = offset - Clamped(offset);
  // At rest the content is left alone, so other code can place it.
  if (velocity == 0 && std::abs(overshoot) < kRestingDistance) return;

  velocity *= Remaining(overshoot == 0 ? kGlideFriction : kOvershootFriction);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  // From 20 past an end, a frame of 20 ms leaves about 15.
  const float left = overshoot * Remaining(kSpringRate);
  MoveContentTo(Clamped(offset) + (std::abs(left) < kRestingDistance ? 0 : left));
}

}  // namespace pelmora
