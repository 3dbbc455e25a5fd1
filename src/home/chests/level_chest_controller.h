#pragma once

#include "engine/scene/node.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {

// The home screen's chest that won levels fill.
class LevelChestController : public Component {
 public:
  PELMORA_STORED(int, CurrentLevelChest, StringHelper::CURRENT_LEVEL_CHEST);

  static bool IsHasChest();
};

}  // namespace pelmora
