/*
 * Ties one bird to others so that choosing one takes the whole group along, and simulates and
 * paints the ropes between them. RopeExtral::Init collects the group and makes a RopeBridge for
 * each tied bird, ApearExtral sizes and starts the bridges, and CheckExtralHandle frees the group
 * and lets the ropes thin away once the birds have arrived. A RopeBridge hangs between two nodes,
 * a Rope from the pointer. Both move their points by inertia and gravity in fixed steps, then pull
 * the links back to length in many passes, and paint the result as a dark band with a narrower one
 * on top.
 */
#include "birds/rope_extral.h"

#include <array>

#include "birds/extral_play_controller.h"
#include "birds/level.h"
#include "birds/map.h"
#include "engine/graphics/painter.h"
#include "engine/input/input.h"
#include "engine/notices/event_bus.h"
#include "engine/scene/template.h"
#include "foundation/util/event_id.h"

namespace pelmora {
namespace {

// The physics step of the ropes, taken as often as the frames allow.
constexpr float kFixedStep = 0.02f;
// At most 5 * 0.02 = 0.1 seconds are caught up in one frame; the rest of a longer pause is
// dropped, so a slow frame cannot make the next ones slower still.
constexpr int kMostStepsAFrame = 5;
constexpr int kConstraintPasses = 50;
constexpr float kGravity = -1;
constexpr float kFreeGravity = -1.5f;
constexpr float kTooShort = 0.00001f;
// Ropes draw beneath both their birds.
constexpr int kBelowBirds = 10;
// The cord: a dark rim around a core whose twists alternate in shade.
constexpr Color kRim = Color::Hex(0x5A3717);
constexpr Color kCore = Color::Hex(0xD9A85C);
constexpr Color kTwist = Color::Hex(0xB37F3A);
constexpr float kCoreShare = 0.55f;

// Steps of the verlet rope from `first` on; the points before it are pinned.
template <class Segment>
void Integrate(std::vector<Segment>& segments, Vec2 gravity, float step) {
  for (size_t i = 1; i < segments.size(); ++i) {
    Segment& segment = segments[i];
    // This is the distance moved in the last step, not a speed per second. With a gravity of -1
    // and a step of 0.02, a point that nothing holds falls 0.02, then 0.04, then 0.06, so a change
    // of kFixedStep also changes how the rope moves.
    const Vec2 velocity = segment.posNow - segment.posOld;
    segment.posOld = segment.posNow;
    segment.posNow = segment.posNow + velocity + gravity * step;
  }
}

// One pass that holds every link to its length: the first point stays, the others share the change.
template <class Segment>
void HoldLengths(std::vector<Segment>& segments, float length) {
  // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    Segment& first = segments[i];
    Segment& second = segments[i + 1];
    const float distance = Distance(first.posNow, second.posNow);
    const float error = std::abs(distance - length);
    Vec2 direction;
    // Points that lie on each other give no direction to push in, so the link is left alone for
    // this pass instead of dividing by zero.
    if (distance > kTooShort) {
      if (distance > length) direction = (first.posNow - second.posNow) / distance;
      if (distance < length) direction = (second.posNow - first.posNow) / distance;
    }
    const Vec2 change = direction * error;
    // For a length of 1 and points 1.5 apart, the error is 0.5. In the first link the second point
    // moves the whole 0.5 towards the first; in later links each point moves 0.25 towards the
    // other. One link's correction disturbs its neighbour, hence the many passes.
    if (i == 0) {
      second.posNow = second.posNow + change;
    } else {
      first.posNow = first.posNow - change * 0.5f;
      second.posNow = second.posNow + change * 0.5f;
    }
  }
}

// A band along the points, `width` across, each piece painted with the colour that `shade` gives it.
void PaintBand(Painter& painter, const std::vector<Vec2>& points, float width, auto shade) {
  if (points.size() < 2) return;
  const Region& white = painter.RegionOf(Sprite());
  std::vector<Vec2> sides(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // An end point stands in for its missing neighbour. Elsewhere the direction runs across both
    // links, so two pieces that meet share the same corners and the band has no gap at a bend.
    const Vec2 before = points[i == 0 ? 0 : i - 1];
    const Vec2 after = points[std::min(i + 1, points.size() - 1)];
    const Vec2 along = after - before;
    const float length = along.Length();
    sides[i] = length > kTooShort ? Vec2(-along.y, along.x) / length * (width / 2) : Vec2();
  }
  for (size_t i = 1; i < points.size(); ++i) {
    const std::array shape{points[i - 1] - sides[i - 1], points[i] - sides[i], points[i] + sides[i],
                           points[i - 1] + sides[i - 1]};
    Rect box{shape[0], shape[0]};
    for (const Vec2 point : shape) {
      box = {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
             {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
    }
    // Skips pieces shrunk to a point, as when links have collapsed or the width has gone to
    // nothing.
    if (box.Size().x <= kTooShort && box.Size().y <= kTooShort) continue;
    painter.Paint(Patch{white, box}, shape, Brush{.top = shade(i)});
  }
}

}  // namespace

void RopeBridge::Init(Ref<Node> obj1, Ref<Node> obj2) {
  ropeSegments.clear();
  // A StartPoint set before the call decides where the points begin, which is why ApearExtral sets
  // it first.
  Vec2 point = StartPoint ? StartPoint->WorldPosition() : GetNode().WorldPosition();
  for (int i = 0; i < segmentLength; ++i) {
    // Both positions are equal, so the rope starts at rest, hanging straight down; the first
    // constraint pass brings its last point to EndPoint.
    ropeSegments.push_back({point, point});
    point.y -= ropeSegLen;
  }
  StartPoint = obj1;
  EndPoint = obj2;
  startWidth = endWidth = lineWidth;
  unsimulated = 0;
  isInited = true;
  DrawRope();
}

void RopeBridge::ChangeLayer(int indexLayer, std::string_view layer) {
  // An index of -1 keeps the present order, or 0 if there is none, and changes only the layer.
  // CheckExtralHandle uses this to move the ropes to the slot layer.
  const int order = indexLayer == -1 ? (OwnSorting() ? OwnSorting()->order : 0) : indexLayer;
  SetSorting(Sorting{bird_layer::Of(layer), order});
}

void RopeBridge::DeleteRope() {
  // Stops the simulation, so the line stays in its last shape while Draw goes on painting it ever
  // thinner, until startWidth reaches 0.
  isInited = false;
  Tweens::Value(*this, startWidth, 0, startWidth, [this](float width) { startWidth = width; });
  Tweens::Value(*this, endWidth, 0, endWidth, [this](float width) { endWidth = width; });
}

void RopeBridge::OnFrame() {
  if (!isInited) return;
  // Time left over is carried to the next frame: one of 0.05 seconds takes two steps and keeps
  // about 0.01.
  unsimulated = std::min(unsimulated + FrameTime::Delta(), kFixedStep * kMostStepsAFrame);
  for (; unsimulated >= kFixedStep; unsimulated -= kFixedStep) Simulate(kFixedStep);
  DrawRope();
}

void RopeBridge::Simulate(float step) {
  Integrate(ropeSegments, {0, kGravity}, step);
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint();
}

void RopeBridge::ApplyConstraint() {
  if (ropeSegments.empty()) return;
  // Both ends are pinned again in each pass, because HoldLengths treats the last point like the
  // others and moves it.
  if (StartPoint) ropeSegments.front().posNow = StartPoint->WorldPosition();
  if (EndPoint) ropeSegments.back().posNow = EndPoint->WorldPosition();
  HoldLengths(ropeSegments, ropeSegLen);
}

void RopeBridge::DrawRope() {
  line.clear();
  for (const RopeSegment& segment : ropeSegments) line.push_back(segment.posNow);
}

void RopeBridge::Draw(Painter& painter, const Rect& /*rect*/) const {
  if (line.size() < 2 || startWidth <= 0) return;
  // The points are the world's.
  painter.SetTransform(GetNode().ToWorld().Inverse());
  const float width = (startWidth + endWidth) / 2;
  PaintBand(painter, line, width, [](size_t) { return kRim; });
  // Pieces count from 1, so the first is painted in kTwist, the second in kCore, and so on in
  // turn.
  PaintBand(painter, line, width * kCoreShare, [](size_t i) { return i % 2 == 0 ? kCore : kTwist; });
}

void Rope::OnFirstFrame() {
  ropeSegments.clear();
  // Laid out from the pointer so that the rope does not have to leap there on its first step.
  Vec2 point = Pointer();
  for (int i = 0; i < segmentLength; ++i) {
    ropeSegments.push_back({point, point});
    point.y -= ropeSegLen;
  }
}

Vec2 Rope::Pointer() const { return Input::PointerPosition(); }

void Rope::OnFrame() {
  unsimulated = std::min(unsimulated + FrameTime::Delta(), kFixedStep * kMostStepsAFrame);
  for (; unsimulated >= kFixedStep; unsimulated -= kFixedStep) Simulate(kFixedStep);
}

void Rope::Simulate(float step) {
  Integrate(ropeSegments, {0, kFreeGravity}, step);
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint();
}

void Rope::ApplyConstraint() {
  if (ropeSegments.empty()) return;
  // Only this end is pinned; the other swings freely.
  ropeSegments.front().posNow = Pointer();
  HoldLengths(ropeSegments, ropeSegLen);
}

void Rope::Draw(Painter& painter, const Rect& /*rect*/) const {
  std::vector<Vec2> points;
  for (const RopeSegment& segment : ropeSegments) points.push_back(segment.posNow);
  painter.SetTransform(GetNode().ToWorld().Inverse());
  PaintBand(painter, points, lineWidth, [](size_t) { return kRim; });
  PaintBand(painter, points, lineWidth * kCoreShare, [](size_t i) { return i % 2 == 0 ? kCore : kTwist; });
}

RopeExtral::RopeExtral(const Links& ui)
    : ExtralPlayBase(ExtralPlayType::Rope), ropeBridgeTemplate(ui.ropeBridgeTemplate), parentRopes(ui.parentRopes) {}

void RopeExtral::Init(const ExtralPlayData& entry, int index) {
  ExtralPlayBase::Init(entry, index);
  connectsData.clear();
  birdsConnect.clear();
  Level& level = *Level::Instance();
  // The ropes hang in the garden, whichever way their birds move.
  parentRopes->SetParent(&level.BirdParent(), false);
  const Ref<BirdBase> origin = data.birdParent;
  if (origin) {
    birdsConnect.push_back(origin);
    origin->isRoping = true;
  }
  // Whole (perch, kind) pairs, as the level checker reads them.
  for (const auto& [perchId, kind] : bird_rules::Pairs(entry.extralValues, 0)) {
    const Ref<CheckPointTran> perch = level.map->FindById(perchId);
    const Ref<BirdBase> tied = perch ? perch->birdOn : nullptr;
    // The origin is already first in the group, so a pair that names its perch is skipped, and so
    // is a perch named twice. Without an origin no rope is made at all.
    if (!tied || !origin || std::ranges::find(birdsConnect, tied) != birdsConnect.end()) continue;
    tied->SetHasExtral(true);
    level.AddBirdHasExtral(tied->id, *tied);
    RopeBridge& rope = Template::At(ropeBridgeTemplate).Make<RopeBridge>(parentRopes.Get());
    ropes.emplace_back(rope);
    connectsData.push_back({origin, tied, rope});
    tied->isRoping = true;
    birdsConnect.push_back(tied);
  }
  // Each bird keeps its own locks: the others of its group make it locked while any of them is.
  for (const Ref<BirdBase>& bird : birdsConnect) {
    // In a group of three, each bird lists the other two. CheckExtralHandle clears these lists
    // when it frees the group.
    for (const Ref<BirdBase>& other : birdsConnect) {
      if (other != bird) bird->birdsDependence.push_back(other);
    }
  }
  // Drops the listener of an earlier Init, so that repeated calls do not leave two of them.
  Forget();
  EventBus::Listen(EventID::UNLOCK_MOVE_BIRD, {this, [this](const Payload& sender) {
                                                 if (const auto* const bird = std::any_cast<Ref<BirdBase>>(&sender))
                                                   OnUnlockMoveBird(*bird);
                                               }});
  isListening = true;
  isDraged = false;
}

bool RopeExtral::IsInGroup(const BirdBase& bird) const {
  return std::ranges::any_of(birdsConnect, [&bird](const Ref<BirdBase>& member) { return member.Get() == &bird; });
}

void RopeExtral::SortLocked() {
  // Empty refs must go before the sort, which reads the lock count through each one. What remains
  // runs from most locks to fewest.
  std::erase_if(birdsConnectLockMoveFirst,
                [](const Ref<BirdBase>& bird) { return !bird || bird->LockMoveCount() == 0; });
  std::ranges::sort(birdsConnectLockMoveFirst, std::greater{}, &BirdBase::LockMoveCount);
}

void RopeExtral::ApearExtral() {
  ExtralPlayBase::ApearExtral();
  birdsConnectLockMoveFirst.clear();
  for (const Ref<BirdBase>& bird : birdsConnect) {
    if (bird->LockMoveCount() > 0) birdsConnectLockMoveFirst.push_back(bird);
  }
  SortLocked();
  for (const ConnectRopeData& connect : connectsData) {
    RopeBridge& rope = *connect.ropeBridge;
    // A gap of 5 and a rope of 11 points give links of 5 * 1.12 / 10 = 0.56. A fifth of the
    // bridge's present link length is the least, which keeps links from vanishing when the birds
    // stand close. The rope needs at least two points, as the divisor is one less than their
    // number.
    const Vec2 from = connect.birdOrigin->Position();
    const Vec2 to = connect.birdConnect->HitPoint().WorldPosition();
    // A little longer than the gap, so that the rope sags without trailing on the ground.
    rope.ropeSegLen =
        std::max(rope.ropeSegLen * 0.2f, Distance(from, to) * 1.12f / static_cast<float>(rope.segmentLength - 1));
    rope.StartPoint = connect.birdOrigin->GetNode();
    rope.Init(connect.birdOrigin->GetNode(), connect.birdConnect->HitPoint());
    // Taken from the lower of the two orders: birds at 200 and 300 put the rope at 190, behind
    // both.
    rope.ChangeLayer(std::min(connect.birdOrigin->SortingOrder(), connect.birdConnect->SortingOrder()) - kBelowBirds,
                     bird_layer::kBird);
  }
  // The rope hangs under its bird, outside the controller's branch, so it reports to the controller itself.
  isReady = true;
  Level::Instance()->extralPlayController->IsExtralsReady();
}

void RopeExtral::OnUnlockMoveBird(const Ref<BirdBase>& birdUnlock) {
  if (!birdUnlock || !IsInGroup(*birdUnlock)) return;
  SortLocked();
}

void RopeExtral::CheckExtralHandle(BirdBase& bird, StandingBase* /*stand*/, bool /*isFlyMatch3*/,
                                   bool /*isUseManget*/) {
  if (isDraged || !IsInGroup(bird)) return;
  // A copy, because birdsConnect is emptied below while the routine still needs the birds.
  const std::vector<Ref<BirdBase>> group = birdsConnect;
  const auto isOther = [&bird](const Ref<BirdBase>& member) { return member.Get() != &bird; };
  // All or nothing: if one of the others is gone or cannot be selected, nothing has changed yet
  // and a later call may try again.
  if (std::ranges::any_of(
          group, [&](const Ref<BirdBase>& member) { return isOther(member) && (!member || !member->IsCanSellect()); }))
    return;
  // Set before the others are chosen, so that a call made on their behalf returns at the first
  // check.
  isDraged = true;
  // The whole group is untied before anyone is chosen, since a bird that still listed the others
  // would stay locked for as long as one of them was.
  for (const Ref<BirdBase>& member : group) {
    member->birdsDependence.clear();
    member->SetHasExtral(false);
    member->isRoping = false;
  }
  for (const Ref<BirdBase>& member : group) {
    // The call already concerns `bird`, so only the others are chosen here.
    if (isOther(member)) member->OnChoiceBird();
  }
  std::vector<Ref<RopeBridge>> taken;
  for (const ConnectRopeData& connect : connectsData) {
    connect.ropeBridge->ChangeLayer(-1, bird_layer::kBirdSlot);
    taken.push_back(connect.ropeBridge);
  }
  // The ropes go once the whole group has reached the house.
  StartRoutine([](std::vector<Ref<RopeBridge>> ropes, std::vector<Ref<BirdBase>> birds) -> Routine {
    // The lists are parameters, which the routine keeps in its own frame. Captures would belong to
    // the temporary lambda and be gone by the time the wait resumes.
    co_await Until([&birds] {
      return std::ranges::all_of(birds, [](const Ref<BirdBase>& member) {
        // A bird that no longer exists counts as arrived, so it cannot keep the ropes up.
        return !member || member->state == StateBird::InSlot || member->state == StateBird::Match3;
      });
    });
    for (const Ref<RopeBridge>& rope : ropes) {
      if (rope) rope->DeleteRope();
    }
  }(std::move(taken), group));
  connectsData.clear();
  birdsConnect.clear();
  Forget();
}

void RopeExtral::Forget() {
  // The flag is cleared as it is read, so Init, CheckExtralHandle and OnDestroy can each call this
  // and the listener is removed only once.
  if (std::exchange(isListening, false)) EventBus::Forget(EventID::UNLOCK_MOVE_BIRD, Owner(this));
}

void RopeExtral::OnDestroy() {
  StopRoutines();
  Forget();
}

}  // namespace pelmora
