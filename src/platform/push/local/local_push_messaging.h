#pragma once

#include "engine/core/signal.h"
#include "platform/push/push_messaging.h"
#include "platform/stand_in.h"

namespace pelmora {

// Hands out a token that opens nothing. Scripted as "push", with the requests "token" and "permission", or
// "message TEXT" to deliver one.
class LocalPushMessaging final : public PushMessaging, public StandIn {
 public:
  LocalPushMessaging() : StandIn("push", Needs::Network) {}

  void ListenForToken(Callback<const std::string&> listener) override;
  void ListenForMessages(Callback<const std::string&> listener) override { received.Listen(std::move(listener)); }
  void RequestPermission(Callback<Outcome> done) override { Answer("permission", std::move(done)); }

 private:
  bool Obey(const Words& words) override;

  Signal<const std::string&> received;
};

}  // namespace pelmora
