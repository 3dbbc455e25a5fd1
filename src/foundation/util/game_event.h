#pragma once

#include <string>

#include "foundation/util/singleton_class.h"

namespace pelmora {

// The messages of the router; see `GameUtils`.
struct GameEvent {
  // A store purchase has completed, whether or not it matched a pack.
  struct OnIAPSucsses {
    std::string googleItemID;
  };

  struct HomeMessages {
    // The amount of coins was written.
    struct GoldMessage : SingletonClass<GoldMessage> {};
  };
};

}  // namespace pelmora
