#pragma once

#include <any>
#include <map>
#include <type_traits>

#include "engine/core/signal.h"

namespace pelmora {

// What travels with a notice, if anything. Read it with `std::any_cast`.
using Payload = std::any;

// Process-wide notices, keyed by the values of an enumeration. Delivery is that of a `Signal`.
class EventBus {
 public:
  template <class Id>
  static void Listen(Id id, Callback<const Payload&> listener) {
    SignalOf(id).Listen(std::move(listener));
  }
  template <class Id>
  static void Forget(Id id, Owner owner) {
    SignalOf(id).Forget(owner);
  }
  template <class Id>
  static void Post(Id id, const Payload& payload = {}) {
    SignalOf(id).Post(payload);
  }

 private:
  template <class Id>
    requires std::is_enum_v<Id>
  static Signal<const Payload&>& SignalOf(Id id) {
    static std::map<Id, Signal<const Payload&>> signals;
    return signals[id];
  }
};

}  // namespace pelmora
