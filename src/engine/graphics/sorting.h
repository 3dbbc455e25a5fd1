#pragma once

#include <algorithm>
#include <compare>

namespace pelmora {

constexpr int kFloorLayers = 32;

// What lies above what, lowest first. The values from `Floor1` up are the floors of a board.
enum class Layer { Default, Floor1, Crane = Floor1 + kFloorLayers, Move, Hover, UI, Tut, Popup, TutHand, Overlay };

constexpr Layer FloorLayer(int floorIndex) {
  return static_cast<Layer>(static_cast<int>(Layer::Floor1) + std::clamp(floorIndex, 0, kFloorLayers - 1));
}

// A place in the drawing order. Ties go by depth, then by creation.
struct Sorting {
  Layer layer = Layer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

}  // namespace pelmora
