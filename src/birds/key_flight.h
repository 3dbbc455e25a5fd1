#pragma once

#include "engine/core/geometry.h"

// How a key of the cage or of the locked stand comes to its bird and later flies to its lock: it shows at the bird
// root, grows, flies onto its bird and shrinks; once its pair has merged it lifts and flies to the lock.
namespace pelmora::key_flight {

inline constexpr Vec2 kKeyOnBird{0, -1.5f};
inline constexpr Vec2 kKeyAppearAt{0, 1.5f};
inline constexpr float kGrow = 0.3f;
inline constexpr float kTokenScale = 3;
inline constexpr float kFlyDelay = 0.3f;
inline constexpr float kFlyTime = 0.45f;
inline constexpr float kShrinkTime = 0.4275f;
inline constexpr float kKeyLift = 1.5f;
inline constexpr float kKeyLiftTime = 0.35f;
// As the birds' flights, the key's pace is measured in garden units, 2.2 of ours each: the garden is large on screen.
inline constexpr float kKeySpeed = 5.5f * 2.2f;

}  // namespace pelmora::key_flight
