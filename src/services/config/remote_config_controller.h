#pragma once

#include "services/config/config_front_end.h"

namespace pelmora {

// The game's remote configuration, fetched once a run. Until then, reads give what the previous run activated.
class RemoteConfigController : public ConfigFrontEnd<RemoteConfigController> {};

// The game-server client's own configuration, which the game never fetches.
class VRemoteConfig : public ConfigFrontEnd<VRemoteConfig> {};

}  // namespace pelmora
