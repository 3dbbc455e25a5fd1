#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

// Declares a property that is kept in the preferences, as a static getter and setter.
// `PELMORA_STORED(int, Stars, "stars", 3);` gives `Stars()` and `SetStars()`. What follows the name makes a `Stored`.
#define PELMORA_STORED(Type, Name, ...)                                              \
  static Type Name() { return Stored<Type>(__VA_ARGS__).Get(); }                     \
  static void Set##Name(const Type& value) { Stored<Type>(__VA_ARGS__).Set(value); } \
  static_assert(true)

// The same for a number that stores anything below zero as zero.
#define PELMORA_STORED_NOT_NEGATIVE(Type, Name, ...)                                          \
  static Type Name() { return Stored<Type>(__VA_ARGS__).Get(); }                              \
  static void Set##Name(Type value) { Stored<Type>(__VA_ARGS__).Set(value > 0 ? value : 0); } \
  static_assert(true)

namespace pelmora {

// Whether a write raises the data version, as one through `VPrefs` does, or goes straight to the store.
enum class Versioning { Counted, Uncounted };

// One preference: an `int`, `bool`, `float`, `int64_t`, `std::string` or `DateTime`. A bool is true only when it is
// stored as 1; 64-bit numbers and dates are decimal text, and text that is neither reads as absent.
//
// An absent key reads as the fallback, or else as zero. A date without a fallback is special: reading it when absent
// stores and gives this time yesterday, so that whatever waits for it is already due.
template <class T>
class Stored {
 public:
  explicit Stored(std::string_view key, std::optional<T> fallback = {}, Versioning versioning = Versioning::Counted)
      : key(key), fallback(std::move(fallback)), versioning(versioning) {}

  T Get() const;
  void Set(const T& value) const;

 private:
  std::string key;
  std::optional<T> fallback;
  Versioning versioning;
};

}  // namespace pelmora
