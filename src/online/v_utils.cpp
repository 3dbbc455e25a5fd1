#include "online/v_utils.h"

#include "engine/system/device.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

std::string VUtils::GetDeviceId() {
  const std::string linkedId = UseProfile::LinkedId();
  return linkedId.empty() ? Device::Id() : linkedId;
}

}  // namespace pelmora
