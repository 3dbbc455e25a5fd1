#pragma once

#include <map>

#include "app/loading_scene_view.h"
#include "app/outside_services.h"
#include "engine/core/text.h"
#include "platform/stand_in.h"
#include "services/config/remote_config_controller.h"
#include "support/engine_test.h"

namespace pelmora {

// A running engine with the stand-ins for all outside services and the hooks that the rows lend each other, as the
// App begins a run, but no game on stage.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() {
    PickOutsideServices();
    NameHooksBelow();
  }

  // What follows the driver's `service`, such as "network off".
  static void Script(std::string_view line) {
    const StandIn::Words words = Split(line, ' ');
    StandIn::Script(words.front(), {words.begin() + 1, words.end()});
  }

  // Serves, fetches and activates remote values.
  void Activate(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) StandIn::Script("config", {"serve", key, value});
    RemoteConfigController::FetchData();
    Step(3);
  }
};

}  // namespace pelmora
