#pragma once

#include "engine/scene/node.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {

// The home screen's chest that stars fill.
class StartChestController : public Component {
 public:
  PELMORA_STORED(int, CurrentStar, StringHelper::CURRENT_START_CHEST);

  static bool IsHasChest();
};

}  // namespace pelmora
