#include "online/v_utils.h"

#include "engine/system/device.h"
#include "foundation/profile/use_profile.h"
#include "online/context.h"
#include "services/analytics/base_event.h"

namespace pelmora {
namespace {

// Analytics sits below the account, so the account tells it who sends its events.
const bool kSender =
    (BaseEvent::SetSender(
         {.idUser = &VUtils::GetDeviceId, .country = [] { return std::string(EnumName(Context::GetCountryCode())); }}),
     true);

}  // namespace

namespace {

std::string lastDeviceId;

}  // namespace

std::string VUtils::GetDeviceId() {
  const std::string linkedId = UseProfile::LinkedId();
  lastDeviceId = linkedId.empty() ? Device::Id() : linkedId;
  return lastDeviceId;
}

const std::string& VUtils::deviceId() { return lastDeviceId; }

}  // namespace pelmora
