#pragma once

#include "platform/service.h"

namespace pelmora {

// Whether the device has a network connection of any kind.
class Reachability : public Service<Reachability> {
 public:
  virtual bool IsReachable() const = 0;
};

}  // namespace pelmora
