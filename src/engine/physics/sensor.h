#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace pelmora {

// An upright box that notices other sensors: the bounds of its node's rectangle in the world. Boxes that only touch do
// not overlap. Overlaps are found once a frame, but switching a sensor off ends its own at once, on both sides.
class Sensor : public Component {
 public:
  explicit Sensor(std::string tag = {}) : tag(std::move(tag)) {}

  // Each gives the other sensor.
  Signal<Sensor&> entered;
  Signal<Sensor&> exited;

  const std::string& Tag() const { return tag; }
  // The sensors that overlap this one, as of the last step, in the order in which they met it.
  const std::vector<Ref<Sensor>>& Overlapping() const { return overlapping; }

  // Where a ray first meets a sensor's box.
  struct RayHit {
    Ref<Sensor> sensor;
    Vec2 point;
    float distance = 0;
  };

  // Reports pairs in the order in which their sensors were switched on.
  static void StepAll();
  // The running sensors whose boxes, as they stand now, overlap the circle, in the order in which they were switched
  // on.
  static std::vector<Ref<Sensor>> InCircle(Vec2 centre, float radius);
  // The nearest box, as it stands now, that the ray from `origin` along `direction` meets within `distance`, among
  // the running sensors whose tag is in `tags`; of boxes met as near, the one switched on first. A box that holds the
  // origin is met there. A direction of no length meets nothing.
  static std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance, const std::set<std::string>& tags);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsOverlapping(const Sensor& other) const;
  void Enter(Sensor& other);
  void Exit(Sensor& other);

  std::string tag;
  std::vector<Ref<Sensor>> overlapping;
  // As of the last step; empty until the first.
  Rect box;
};

}  // namespace pelmora
