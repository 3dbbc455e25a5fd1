/*
 * Chooses the login id, a linked one before the device's own, and keeps the choice for the run.
 */
#include "online/v_utils.h"

#include "engine/system/device.h"
#include "engine/system/run_records.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

struct VUtils::Run {
  std::string lastDeviceId;
};

std::string VUtils::GetDeviceId() {
  // A reference into the run's record, so the assignment below also changes what deviceId returns.
  std::string& lastDeviceId = RunRecords::Of<Run>().lastDeviceId;
  const std::string linkedId = UseProfile::LinkedId();
  lastDeviceId = linkedId.empty() ? Device::Id() : linkedId;
  return lastDeviceId;
}

const std::string& VUtils::deviceId() { return RunRecords::Of<Run>().lastDeviceId; }

}  // namespace pelmora
