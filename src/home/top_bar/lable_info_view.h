/*
 * Declares the function that builds the player's name label under a parent.
 */
#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class LableInfo;

LableInfo& MakeLableInfo(Node& parent, const Place& place);

}  // namespace pelmora
