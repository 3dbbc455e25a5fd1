#pragma once

#include "engine/scene/component.h"
#include "foundation/profile/gift_database.h"

namespace pelmora {

// The catalogues that last for the whole run, as the root controller holds them.
class DataContain : public Component {
 public:
  GiftDatabase giftDatabase;
};

}  // namespace pelmora
