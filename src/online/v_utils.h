#pragma once

#include <string>

namespace pelmora {

// Helpers of the online account.
class VUtils {
 public:
  // The id that this device logs in with: the linked one, or else the device's own. Never log it.
  static std::string GetDeviceId();
  // What `GetDeviceId` gave last; empty before it has run.
  static const std::string& deviceId();  // NOLINT(readability-identifier-naming): the SDK binds it by this name.

 private:
  struct Run;
};

}  // namespace pelmora
