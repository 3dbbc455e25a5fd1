#include "engine/core/random.h"

#include <random>

namespace pelmora {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are cut by hand.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Index(static_cast<size_t>(int64_t{max} - min))));
}

float Random::Range(float min, float max) {
  const float offset = (max - min) * Value();  // A statement of its own, so that no processor fuses it with the sum.
  return min + offset;
}

float Random::Value() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(Generator()() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

size_t Random::Index(size_t size) { return size == 0 ? 0 : Generator()() % size; }

}  // namespace pelmora
