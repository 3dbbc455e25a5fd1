#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// Clips its node's whole branch to the upright bounds of the node's rectangle, for drawing and for taps.
class RectMask : public Component {};

}  // namespace pelmora
