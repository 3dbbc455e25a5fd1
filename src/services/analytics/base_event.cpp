#include "services/analytics/base_event.h"

#include "online/context.h"
#include "online/v_utils.h"
#include "services/config/config.h"

namespace pelmora {

BaseEvent BaseEvent::ForThisPlayer() {
  return {.idUser = VUtils::GetDeviceId(),
          .idGame = std::string(Config::package_name),
          .version = std::string(Config::versionName),
          .country = EnumName(Context::GetCountryCode())};
}

}  // namespace pelmora
