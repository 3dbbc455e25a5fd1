#pragma once

#include "engine/scene/component.h"

namespace pelmora {

// Marks a component that the game keeps in shuffled or sorted lists.
class SelfDefine : public Component {};

// The same for a plain record.
struct SelfDefineNoneMono {};

}  // namespace pelmora
