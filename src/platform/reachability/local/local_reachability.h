#pragma once

#include "platform/reachability/reachability.h"
#include "platform/stand_in.h"

namespace pelmora {

// Reachable unless the game was told to stay offline. Scripted as "network", with "on" or "off".
class LocalReachability final : public Reachability, public StandIn {
 public:
  LocalReachability() : StandIn("network", Needs::Nothing) {}

  bool IsReachable() const override;

 private:
  bool Obey(const Words& words) override;
};

}  // namespace pelmora
