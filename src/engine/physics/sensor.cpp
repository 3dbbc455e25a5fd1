#include "engine/physics/sensor.h"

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
  box.reset();
  running.push_back(this);
}

void Sensor::OnDisable() {
  std::erase(running, this);
  while (!overlapping.empty()) Part(*this, *overlapping.front());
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
      if (!boxes[i].Overlaps(*other->box)) parted.emplace_back(sensor, other);
    }
    for (size_t j = 0; j < running.size(); ++j) {
      const bool isNewPair = j > i || !hasMoved[j];
      if (isNewPair && boxes[i].Overlaps(boxes[j]) && !sensor.IsOverlapping(*running[j])) {
        met.emplace_back(sensor, running[j]);
      }
    }
  }

  for (const auto& [a, b] : parted) {
    if (a->IsOverlapping(*b)) Part(*a, *b);
  }
  for (const auto& [a, b] : met) {
    if (a->IsRunning() && b->IsRunning()) Meet(*a, *b);
  }
}

bool Sensor::IsOverlapping(const Sensor& other) const {
  return std::ranges::find(overlapping, other.Id(), &Ref<Sensor>::Id) != overlapping.end();
}

void Sensor::Meet(Sensor& a, Sensor& b) {
  a.overlapping.emplace_back(b);
  b.overlapping.emplace_back(a);
  a.entered.Post(b);
  b.entered.Post(a);
}

void Sensor::Part(Sensor& a, Sensor& b) {
  std::erase(a.overlapping, Ref(b));
  std::erase(b.overlapping, Ref(a));
  a.exited.Post(b);
  b.exited.Post(a);
}

}  // namespace pelmora
