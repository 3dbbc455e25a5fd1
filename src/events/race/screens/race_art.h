// The pictures that the race's views share.
#pragma once

#include "skin/skin.h"

namespace pelmora {

constexpr skin::Tone kRaceTone = skin::Tone::Purple;

// A hovering ship in a member's colour, nose to the right, 190 units long. Returns its hull.
Node& AddShip(Node& parent, int memberId);

}  // namespace pelmora
