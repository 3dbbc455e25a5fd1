#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pelmora {

// A sum that stops at the ends of the range, for amounts that come from saves or from remote tuning.
constexpr int SaturatingAdd(int a, int b) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace pelmora
