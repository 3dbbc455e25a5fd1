#pragma once

#include "engine/data/enum_names.h"

namespace pelmora {

// The packs paid for by watching an advert. The names end preference keys, so they never change.
PELMORA_ENUM(TypePackVideo, VideoGirl, VideoXCoinWinGame);

}  // namespace pelmora
