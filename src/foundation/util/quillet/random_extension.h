#pragma once

#include <random>
#include <span>

namespace pelmora {

namespace quillet {

// Draws by percentage, and a fair shuffle.
struct RandomExtension {
  // The band that a draw falls in, counted from 1; 0 for none. A single band is out of 100: 0 inside it, 1 outside.
  static int RandomPercentage(std::span<const float> percentages);
  static bool RandomPercentage(float percent);

  static void Shuffle(std::uniform_random_bit_generator auto& generator, auto& list) {
    for (size_t count = std::size(list); count > 1; --count) {
      std::swap(list[count - 1], list[std::uniform_int_distribution<size_t>(0, count - 1)(generator)]);
    }
  }
};

}  // namespace quillet

}  // namespace pelmora
