#pragma once

#include <vector>

#include "engine/core/random.h"

namespace pelmora {

// Draws without replacement. The pool must not be empty.
template <class T>
T TakeAtRandom(std::vector<T>& pool) {
  const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(Random::Index(pool.size()));
  T value = std::move(*drawn);
  pool.erase(drawn);
  return value;
}

}  // namespace pelmora
