#include "services/analytics/base_event.h"

#include "engine/storage/prefs.h"
#include "online/v_utils.h"
#include "services/config/config.h"

namespace pelmora {

BaseEvent BaseEvent::ForThisPlayer() {
  return {.idUser = VUtils::GetDeviceId(),
          .idGame = std::string(Config::package_name),
          .version = std::string(Config::versionName),
          .country = Prefs::GetString("country_code", "NONE")};
}

}  // namespace pelmora
