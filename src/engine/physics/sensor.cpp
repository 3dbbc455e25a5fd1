#include "engine/physics/sensor.h"

#include <algorithm>

namespace pelmora {
namespace {

// In world units. Rounding must not make neighbours that share an edge overlap.
constexpr float kSkin = 0.001f;

std::vector<Sensor*> running;

Rect BoxOf(const Node& node) {
  const Rect rect = node.WorldRect();
  return {rect.min + Vec2(kSkin, kSkin), rect.max - Vec2(kSkin, kSkin)};
}

}  // namespace

void Sensor::OnEnable() {
  box = {};
  running.push_back(this);
}

void Sensor::OnDisable() {
  std::erase(running, this);
  for (const Ref<Sensor>& other : std::vector(overlapping)) {
    Exit(*other);
    other->Exit(*this);
  }
}

void Sensor::StepAll() {
  std::vector<Rect> boxes;
  std::vector<bool> hasMoved;
  for (Sensor* sensor : running) {
    boxes.push_back(BoxOf(sensor->GetNode()));
    hasMoved.push_back(std::exchange(sensor->box, boxes.back()) != boxes.back());
  }

  // Listeners may switch sensors, so nothing is reported until every change is known.
  std::vector<std::pair<Ref<Sensor>, Ref<Sensor>>> parted;
  std::vector<std::pair<Ref<Sensor>, Ref<Sensor>>> met;
  for (size_t i = 0; i < running.size(); ++i) {
    if (!hasMoved[i]) continue;
    Sensor& sensor = *running[i];
    for (const Ref<Sensor>& other : sensor.overlapping) {
      if (!boxes[i].Overlaps(other->box)) parted.emplace_back(sensor, other);
    }
    for (size_t j = 0; j < running.size(); ++j) {
      const bool isNewPair = j > i || !hasMoved[j];
      if (isNewPair && boxes[i].Overlaps(boxes[j]) && !sensor.IsOverlapping(*running[j])) {
        met.emplace_back(sensor, running[j]);
      }
    }
  }

  for (const auto& [a, b] : parted) {
    a->Exit(*b);
    b->Exit(*a);
  }
  for (const auto& [a, b] : met) {
    a->Enter(*b);
    b->Enter(*a);
    // A listener of the first may have switched the second off before it knew of the overlap.
    if (!b->IsRunning()) a->Exit(*b);
  }
}

std::vector<Ref<Sensor>> Sensor::InCircle(Vec2 centre, float radius) {
  std::vector<Ref<Sensor>> found;
  for (Sensor* sensor : running) {
    const Rect box = BoxOf(sensor->GetNode());
    const Vec2 nearest{std::clamp(centre.x, box.min.x, box.max.x), std::clamp(centre.y, box.min.y, box.max.y)};
    const Vec2 gap = nearest - centre;
    if (gap.x * gap.x + gap.y * gap.y < radius * radius) found.emplace_back(*sensor);
  }
  return found;
}

std::optional<Sensor::RayHit> Sensor::RayCast(Vec2 origin, Vec2 direction, float distance,
                                              const std::set<std::string>& tags) {
  const float length = direction.Length();
  if (length <= 0 || distance < 0) return std::nullopt;
  const Vec2 unit = direction / length;
  std::optional<RayHit> nearest;
  for (Sensor* sensor : running) {
    if (!tags.contains(sensor->tag)) continue;
    // Where the ray is inside the box on each axis in turn; it meets the box where both spans overlap.
    const Rect box = BoxOf(sensor->GetNode());
    float enter = 0;
    float leave = distance;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
      if (unit.*axis == 0) {
        if (origin.*axis < box.min.*axis || origin.*axis > box.max.*axis) leave = -1;
        continue;
      }
      const float near = (box.min.*axis - origin.*axis) / unit.*axis;
      const float far = (box.max.*axis - origin.*axis) / unit.*axis;
      enter = std::max(enter, std::min(near, far));
      leave = std::min(leave, std::max(near, far));
    }
    if (enter > leave || (nearest && enter >= nearest->distance)) continue;
    nearest = RayHit{.sensor = *sensor, .point = origin + unit * enter, .distance = enter};
  }
  return nearest;
}

bool Sensor::IsOverlapping(const Sensor& other) const {
  return std::ranges::find(overlapping, other.Id(), &Ref<Sensor>::Id) != overlapping.end();
}

// Each side keeps its own list, so that it hears of an exit only after the entry, whatever the listeners switch.
void Sensor::Enter(Sensor& other) {
  if (!IsRunning() || !other.IsRunning() || IsOverlapping(other)) return;
  overlapping.emplace_back(other);
  entered.Post(other);
}

void Sensor::Exit(Sensor& other) {
  if (std::erase(overlapping, Ref(other)) > 0) exited.Post(other);
}

}  // namespace pelmora
