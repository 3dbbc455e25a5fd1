#include "foundation/profile/v_prefs.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

void VPrefs::SetInt(std::string_view key, int value) {
  // The data version's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  if (key == StringHelper::VERSION_DATA) Log::Debug("value {}", value);
  Prefs::SetInt(key, value);
  CountWrite();
}

void VPrefs::SetFloat(std::string_view key, float value) {
  Prefs::SetFloat(key, value);
  CountWrite();
}

void VPrefs::SetString(std::string_view key, std::string_view value) {
  Prefs::SetString(key, value);
  CountWrite();
}

void VPrefs::SetSyncTime() {
  Prefs::SetString(StringHelper::LAST_TIME_SYNC, std::to_string(Clock::DeviceNow().Ticks()));
}

void VPrefs::CountWrite() {
  if (!ThisRun().isCanChangeVersion) return;
  const int64_t version = UseProfile::VersionData();
  if (version < std::numeric_limits<int64_t>::max()) UseProfile::SetVersionData(version + 1);
}

}  // namespace pelmora
