#pragma once

#include <string>

#include "engine/core/callback.h"
#include "platform/service.h"

namespace pelmora {

// The service through which a server can send messages to this device.
class PushMessaging : public Service<PushMessaging> {
 public:
  // Each listener gets the device's registration token once it is known. It is a credential: never log it.
  virtual void ListenForToken(Callback<const std::string&> listener) = 0;
  virtual void ListenForMessages(Callback<const std::string&> listener) = 0;
  virtual void RequestPermission(Callback<Outcome> done) = 0;
};

}  // namespace pelmora
