#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>

#include "engine/core/contain.h"
#include "engine/core/object.h"

namespace pelmora {

// Code to run later, tied to an owner: `{this, &Box::Close}` or `{this, [this] { ... }}`. Calling it does nothing when
// it is empty or its owner is gone, and an exception ends only the callback. The code may ignore all its arguments.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(!std::is_member_function_pointer_v<F> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
  Callback(Owner owner, F code, std::source_location madeIn = std::source_location::current())
      : target(std::make_shared<Holder<F>>(owner, madeIn.function_name(), std::move(code))) {}

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(T* owner, Method method, std::source_location madeIn = std::source_location::current())
      : Callback(Owner(owner), Bound<T, Method>{owner, method}, madeIn) {}

  explicit operator bool() const { return target && target->owner.IsAlive(); }
  bool BelongsTo(Owner owner) const { return target && target->owner == owner; }
  Owner GetOwner() const { return target ? target->owner : Owner::Forever(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const std::shared_ptr<Target> running = target;  // The code may replace this very callback.
    Contain(running->madeIn, [&] { running->Run(std::forward<Args>(args)...); });
  }

  // Empties the slot before running what was in it, so that the code may set the next callback.
  void RunOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

 private:
  struct Target {
    Target(Owner owner, const char* madeIn) : owner(owner), madeIn(madeIn) {}
    virtual ~Target() = default;
    virtual void Run(Args... args) = 0;

    Owner owner;
    const char* madeIn;
  };

  template <class F>
  struct Holder final : Target {
    Holder(Owner owner, const char* madeIn, F code) : Target(owner, madeIn), code(std::move(code)) {}
    void Run([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        code(std::forward<Args>(args)...);
      } else {
        code();
      }
    }

    F code;
  };

  template <class T, class Method>
  struct Bound {
    void operator()([[maybe_unused]] Args... args) const {
      if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (object->*method)(std::forward<Args>(args)...);
      } else {
        (object->*method)();
      }
    }

    T* object;
    Method method;
  };

  std::shared_ptr<Target> target;
};

using Action = Callback<>;

}  // namespace pelmora
