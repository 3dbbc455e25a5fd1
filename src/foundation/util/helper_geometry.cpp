/*
 * Works out directions, node rotations and row layouts. The look-at functions reduce their target
 * to a world angle, and `TurnToward` finds the short way there and turns by a share of it, so they
 * must be called every frame to complete a turn. `SetPos` builds larger layouts from two runs of
 * `PosHandle`.
 */
#include "foundation/util/helper_geometry.h"

#include <numeric>

#include "engine/graphics/screen.h"

namespace pelmora {
namespace {

constexpr float kRightAngle = 90;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

// A vector too short to have a direction gives zero, which avoids dividing by almost nothing.
Vec2 Unit(Vec2 vector) {
  constexpr float kShortest = 1e-5f;
  return vector.Length() > kShortest ? vector.Normalized() : Vec2();
}

float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) / kRadiansPerDegree; }

// The result lies within -180 to 180: from 350 to 10 the difference is -340, which becomes 20.
float ShortestTurn(float from, float to) { return std::remainder(to - from, kFullTurn); }

// Turns by a share of what is left, so the motion slows near the end: speed 5 in a 0.02 s frame
// covers a tenth. The clamp keeps a long frame from overshooting.
void TurnBy(Node& node, float turn, float speed) {
  node.SetRotation(node.Rotation() + turn * Clamp01(FrameTime::Delta() * speed));
}

void TurnToward(Node& node, float worldAngle, float speed) {
  TurnBy(node, ShortestTurn(node.WorldRotation(), worldAngle), speed);
}

// Multiplied crosswise to avoid a division: 1536 by 2048 matches 3 to 4, as both sides are 6144.
bool HasAspect(float width, float height) { return Screen::Size().x * height == Screen::Size().y * width; }

}  // namespace

Vec2 Helper::GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint) {
  // The first step is the whole of `direction`, whatever its length. With (2, 0) and distance 3
  // the point ends up 4 away.
  return GetPointDistanceFromObject_new(distance - 1, direction, fromPoint + direction);
}

Vec2 Helper::GetPointDistanceFromObject_new(float distance, Vec2 direction, Vec2 fromPoint) {
  return fromPoint + Unit(direction) * distance;
}

Vec2 Helper::GetDirectionFromAngle(Vec2 vector, float angle) { return Affine::Of({}, angle, {1, 1}).MapVector(vector); }

Vec2 Helper::GetDirectionFromAngle_2(Vec2 vector, float angle, Vec2 positionStart) {
  if (angle == 0) return vector;
  if (angle == kHalfTurn) return -vector;
  // Takes off one full turn at most, then drops the sign: 450 and -90 both become 90.
  angle = std::abs(angle > kFullTurn ? angle - kFullTurn : angle);
  // These two have no tangent.
  if (angle == kRightAngle) return Unit({vector.y, -vector.x});
  if (angle == kFullTurn - kRightAngle) return Unit({-vector.y, vector.x});

  // The point lies one unit ahead and the tangent to the right. Tangents repeat every 180 degrees,
  // so the rear half starts from the reversed vector: (1, 0) at 135 flips to (-1, 0), and a
  // tangent of -1 leads toward (-1, -1).
  if (angle > kRightAngle && angle < kFullTurn - kRightAngle) vector = -vector;
  const Vec2 ahead = GetPointDistanceFromObject(1, vector, positionStart);
  return Unit(GetPointDistanceFromObject(std::tan(angle * kRadiansPerDegree), {vector.y, -vector.x}, ahead) -
              positionStart);
}

void Helper::LookAtToDirection(Vec2 direction, Node& node, float speed) { TurnToward(node, AngleOf(direction), speed); }

void Helper::LookAtToDirectionAngleDetal(Vec2 direction, Node& node, float angleDetal, float speed) {
  TurnToward(node, AngleOf(direction) + kRightAngle + angleDetal, speed);
}

void Helper::LookAtToPosition(Vec2 position, Node& node, float speed) {
  LookAtToDirection(position - node.WorldPosition(), node, speed);
}

void Helper::LookAtToPositionAngleDetal(Vec2 position, Node& node, float angleDetal, float speed) {
  LookAtToDirectionAngleDetal(position - node.WorldPosition(), node, angleDetal, speed);
}

void Helper::LookAt2D(Vec2 target, float speed, Node& node, FacingDirection facing) {
  TurnToward(node, AngleOf(target - node.WorldPosition()) - static_cast<float>(facing), speed);
}

void Helper::LookAt2D(Vec2 target, Node& node) {
  // In the node's own space a target straight to its left is at 180 degrees, which leaves nothing
  // to add.
  node.SetRotation(node.Rotation() + AngleOf(node.ToWorld().Inverse().Map(target)) - kHalfTurn);
}

Routine Helper::DOLocalRotateQuaternion(float endValue, float speed, Ref<Node> node, Action actionComplete) {
  constexpr float kNearEnough = 8;
  while (true) {
    co_await RealSeconds(FrameTime::Delta());
    const float turn = ShortestTurn(node->Rotation(), endValue);
    // Ends without snapping, so up to 8 degrees may remain.
    if (std::abs(turn) <= kNearEnough) break;
    TurnBy(*node, turn, speed);
  }
  actionComplete();
}

bool Helper::GetRotateDirection(float from, float to) {
  const float turn = ShortestTurn(from, to);
  // A half turn can come out as -180, though both ways are then equally long.
  return turn >= 0 || turn == -kHalfTurn;
}

std::vector<Vec2> Helper::GenerateSinWavePoints(Vec2 pointA, Vec2 pointB, int numberOfPoints, float amplitude) {
  std::vector<Vec2> points;
  for (int i = 0; i <= numberOfPoints; ++i) {
    // With 0 points this avoids dividing by zero and gives just `pointA`.
    const float t = static_cast<float>(i) / static_cast<float>(std::max(numberOfPoints, 1));
    points.push_back(Lerp(pointA, pointB, t) + Vec2(0, amplitude * Direction(kFullTurn * t).y));
  }
  return points;
}

float Helper::DecimalRounding(float number, int places) {
  // 1.239 at 2 places gives 1.23, and -1.239 gives -1.23.
  const double scale = std::pow(10.0, places);
  return static_cast<float>(std::trunc(number * scale) / scale);
}

int Helper::gcd(int a, int b) { return std::gcd(a, b); }

bool Helper::IsFourThreeAspect() { return HasAspect(3, 4); }

bool Helper::IsSixteenNineAspect() { return HasAspect(9, 16); }

std::vector<int> Helper::SetPos(int numCount, int maxInRow) {
  static const std::vector<std::vector<int>> kFixedRows = {
      {}, {1}, {2}, {1, 2}, {2, 2}, {1, 2, 2}, {1, 2, 2, 1}, {1, 2, 2, 2}, {1, 2, 3, 2}, {1, 2, 3, 3}, {2, 3, 3, 2}};
  if (numCount < std::ssize(kFixedRows)) return kFixedRows[std::max(numCount, 0)];

  // The lower half is reversed so that short rows meet in the middle: 25 items with a limit of 6
  // give 5, 6, 1 and then 2, 6, 5.
  std::vector<int> rows = PosHandle(numCount / 2, maxInRow);
  const std::vector<int> lowerRows = PosHandle(numCount - numCount / 2, maxInRow);
  rows.insert(rows.end(), lowerRows.rbegin(), lowerRows.rend());
  return rows;
}

std::vector<int> Helper::PosHandle(int numCount, int maxInRow) {
  constexpr int kFirstRow = 5;
  std::vector<int> rows;
  for (int width = kFirstRow; numCount > 0; ++width) {
    // A limit below 1 counts as 1, so every row takes an item and the loop ends.
    rows.push_back(std::min({width, std::max(maxInRow, 1), numCount}));
    numCount -= rows.back();
  }
  return rows;
}

}  // namespace pelmora
