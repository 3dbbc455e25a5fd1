#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pelmora {

// The hand of the tutorials. Its fingertip is at the node.
Node& MakePointingHand(Node& parent, std::string name);

}  // namespace pelmora
