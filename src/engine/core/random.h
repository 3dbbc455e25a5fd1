#pragma once

#include <cstddef>
#include <cstdint>

namespace pelmora {

// The game's one source of chance, for the main thread. A seed gives the same run on every platform; without one,
// every run differs.
class Random {
 public:
  static void Seed(uint64_t seed);

  // From `min` up to but not including `max`; `min` when there is nothing in between.
  static int Range(int min, int max);
  static float Range(float min, float max);
  // From 0 up to but not including 1.
  static float Value();
  // A place in a list of `size` items.
  static size_t Index(size_t size);
};

}  // namespace pelmora
