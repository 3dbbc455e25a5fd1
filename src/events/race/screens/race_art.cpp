#include "events/race/screens/race_art.h"

#include <array>

namespace pelmora {

Node& AddShip(Node& parent, int memberId) {
  constexpr std::array kTones{skin::Tone::Green, skin::Tone::Red, skin::Tone::Blue, skin::Tone::Pink};
  // No two ships keep time.
  const float lag = static_cast<float>(memberId);
  Node& hull = parent.AddChild("hull");
  hull.Add<skin::Bob>(Vec2(0, 6), 1.7f + 0.23f * lag);
  Node& flame = skin::Picture(hull, "flame", {.at = {-72, 0}, .size = {80, 50}, .sprite = "race/flame"}).GetNode();
  flame.SetPivot(anchor::kRight).Add<skin::Pulse>(0.25f, 0.24f + 0.03f * lag);
  skin::Picture(hull, "body", {.size = {190, 124}, .sprite = skin::Toned("race/ship", kTones.at(memberId))});
  return hull;
}

}  // namespace pelmora
