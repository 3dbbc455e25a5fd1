#include "platform/reachability/local/local_reachability.h"

#include <stdexcept>

#include "engine/system/settings.h"

namespace pelmora {

bool LocalReachability::IsReachable() const { return !Settings::IsOffline(); }

// Through the setting, so that web requests are cut off as well.
bool LocalReachability::Obey(const Words& words) {
  if (words != Words{"on"} && words != Words{"off"}) throw std::invalid_argument("the network is either on or off");
  Settings::SetOffline(words.front() == "off");
  return true;
}

}  // namespace pelmora
