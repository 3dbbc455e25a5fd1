#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace pelmora {

// Makes and hands out plain services by their type.
class ServiceRegistry {
 public:
  enum class Lifetime { Transient, Scene, MultiScene };

  // A transient service is made anew each time it is resolved, any other once. Registering again changes nothing.
  template <class T>
  static void Register(Lifetime lifetime) {
    Entries().try_emplace(typeid(T), Entry{lifetime, [] { return std::make_shared<T>(); }, nullptr});
  }

  // None when the type is not registered.
  template <class T>
  static std::shared_ptr<T> Resolve() {
    const auto found = Entries().find(typeid(T));
    if (found == Entries().end()) return nullptr;
    Entry& entry = found->second;
    if (entry.lifetime != Lifetime::Transient && !entry.instance) entry.instance = entry.make();
    return std::static_pointer_cast<T>(entry.instance ? entry.instance : entry.make());
  }

  // Drops every registration and instance but those of multi-scene services.
  static void Reset() {
    std::erase_if(Entries(), [](const auto& entry) { return entry.second.lifetime != Lifetime::MultiScene; });
  }

 private:
  struct Entry {
    Lifetime lifetime;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> instance;
  };

  // Never destroyed: a service may own things whose registries are gone by the time statics are.
  static std::map<std::type_index, Entry>& Entries() {
    static auto* const entries = new std::map<std::type_index, Entry>;
    return *entries;
  }
};

}  // namespace pelmora
