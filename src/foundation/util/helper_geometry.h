#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

// Directions, turning and layout in the plane. Angles are in degrees.
namespace Helper {

enum class FacingDirection { RIGHT = 0, DOWN = 90, LEFT = 180, UP = 270 };

// The first is `distance` away only for a unit direction; the second for any.
Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint);
Vec2 GetPointDistanceFromObject_new(float distance, Vec2 direction, Vec2 fromPoint);
// Turned counter-clockwise.
Vec2 GetDirectionFromAngle(Vec2 vector, float angle);
// A unit vector turned clockwise, whatever the angle's sign.
Vec2 GetDirectionFromAngle_2(Vec2 vector, float angle, Vec2 positionStart = {});

// Each call turns the node one frame's worth, the short way round. The "Detal" forms are for art that points down.
void LookAtToDirection(Vec2 direction, Node& node, float speed);
void LookAtToDirectionAngleDetal(Vec2 direction, Node& node, float angleDetal, float speed);
void LookAtToPosition(Vec2 position, Node& node, float speed);
void LookAtToPositionAngleDetal(Vec2 position, Node& node, float angleDetal, float speed);
void LookAt2D(Vec2 target, float speed, Node& node, FacingDirection facing);
// At once, so that the node's left side faces the target.
void LookAt2D(Vec2 target, Node& node);
// Eases toward a local rotation, and ends when it is near.
Routine DOLocalRotateQuaternion(float endValue, float speed, Ref<Node> node, Action actionComplete);
// True when turning up from one angle to the other is no longer than turning down.
bool GetRotateDirection(float from, float to);

// One sine period laid over a segment, as `numberOfPoints` + 1 points.
std::vector<Vec2> GenerateSinWavePoints(Vec2 pointA, Vec2 pointB, int numberOfPoints, float amplitude);
// Cut toward zero.
float DecimalRounding(float number, int places);
int gcd(int a, int b);
// Portrait, and exactly.
bool IsFourThreeAspect();
bool IsSixteenNineAspect();
// How many of `numCount` items go in each row, top row first. The limit counts only beyond ten items.
std::vector<int> SetPos(int numCount, int maxInRow);
// Rows that start at five items and grow by one, up to the limit.
std::vector<int> PosHandle(int numCount, int maxInRow);

}  // namespace Helper

}  // namespace pelmora
