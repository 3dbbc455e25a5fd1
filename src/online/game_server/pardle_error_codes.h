#pragma once

#include <string>

#include "online/game_server/messages.h"

namespace pelmora {

// The short code that a login-error text ends with, so that a report from a player says where and why it failed.
class PardleErrorCodes {
 public:
  // " function&cause&online&ping", as in " 22&2&0&-1".
  static std::string GetErrorCode(FunctionCode function, CantConnectCode cause);
};

}  // namespace pelmora
