#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace pelmora {

// A notice with any number of listeners, run at once and in order of registration. One added during a post waits for
// the next post; one removed during a post is not run. A listener leaves by itself when its owner dies.
template <class... Args>
class Signal {
 public:
  void Listen(Callback<Args...> listener) {
    std::erase_if(slots, [](const Slot& slot) { return !*slot; });
    slots.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
  }

  // Removes every listener of that owner.
  void Forget(Owner owner) {
    for (const Slot& slot : slots) {
      if (slot->BelongsTo(owner)) *slot = {};
    }
  }

  void Clear() {
    for (const Slot& slot : slots) *slot = {};
    slots.clear();
  }

  void Post(Args... args) const {
    for (const Slot& slot : std::vector(slots)) (*slot)(args...);
  }

 private:
  using Slot = std::shared_ptr<Callback<Args...>>;

  std::vector<Slot> slots;
};

// A value that tells its watchers what it is now and whenever it is set.
template <class T>
class Observed {
 public:
  const T& Value() const { return value; }

  void Set(T next) {
    value = std::move(next);
    changed.Post(value);
  }

  void Watch(const Callback<const T&>& watcher) {
    changed.Listen(watcher);
    watcher(value);
  }

 private:
  T value{};
  Signal<const T&> changed;
};

}  // namespace pelmora
