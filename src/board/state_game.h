#pragma once

#include "engine/data/enum_names.h"

namespace pelmora {

// Where a level stands. Taps, boosters and the combo chain act only while it is `Playing`.
PELMORA_ENUM(StateGame, Loading, Playing, Win, Lose, Pause);

}  // namespace pelmora
