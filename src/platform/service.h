#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

namespace pelmora {

// How a request to an outside service ended. A service may also never answer.
enum class Outcome { Ok, Error, Cancel };

[[noreturn]] void ThrowNoService(const std::type_info& interface);

// The base of each outside service's interface: the app picks a back end with `Haptics::Use<LocalHaptics>()`, and the
// game reaches it with `Haptics::Get()`. Services are called, and answer, on the main thread.
template <class Interface>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  static Interface& Get() {
    if (!backEnd) ThrowNoService(typeid(Interface));
    return *backEnd;
  }

  template <std::derived_from<Interface> BackEnd, class... Args>
  static BackEnd& Use(Args&&... args) {
    backEnd.reset();
    backEnd = std::make_unique<BackEnd>(std::forward<Args>(args)...);
    return static_cast<BackEnd&>(*backEnd);
  }

 protected:
  Service() = default;

 private:
  static inline std::unique_ptr<Interface> backEnd;
};

}  // namespace pelmora
