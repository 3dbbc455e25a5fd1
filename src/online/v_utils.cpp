#include "online/v_utils.h"

#include "engine/system/device.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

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
