#pragma once

#include <map>
#include <typeindex>

#include "engine/core/signal.h"

namespace pelmora {

// Notices keyed by the type of the message. Delivery is that of a `Signal`.
class MessageRouter {
 public:
  template <class Message>
  void AddHandler(const Callback<const Message&>& handler) {
    signals[typeid(Message)].Listen(
        {handler.GetOwner(), [handler](const void* message) { handler(*static_cast<const Message*>(message)); }});
  }
  template <class Message>
  void RemoveHandler(Owner owner) {
    signals[typeid(Message)].Forget(owner);
  }
  template <class Message>
  void Raise(const Message& message) {
    signals[typeid(Message)].Post(&message);
  }

  // Removes every handler of every type.
  void Reset() {
    for (auto& [type, signal] : signals) signal.Clear();
  }

 private:
  std::map<std::type_index, Signal<const void*>> signals;
};

}  // namespace pelmora
