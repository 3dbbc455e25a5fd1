#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace pelmora::levels {

// Random numbers that are the same for a seed everywhere, which the standard distributions do not promise.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine(seed) {}

  int Below(int bound) { return static_cast<int>(engine() % static_cast<std::uint32_t>(bound)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int left = static_cast<int>(items.size()); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
  }

 private:
  std::mt19937 engine;
};

}  // namespace pelmora::levels
