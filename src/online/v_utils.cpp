#include "online/v_utils.h"

#include "engine/system/device.h"
#include "engine/system/run_records.h"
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

struct VUtils::Run {
  std::string lastDeviceId;
};

std::string VUtils::GetDeviceId() {
  std::string& lastDeviceId = RunRecords::Of<Run>().lastDeviceId;
  const std::string linkedId = UseProfile::LinkedId();
  lastDeviceId = linkedId.empty() ? Device::Id() : linkedId;
  return lastDeviceId;
}

const std::string& VUtils::deviceId() { return RunRecords::Of<Run>().lastDeviceId; }

}  // namespace pelmora
