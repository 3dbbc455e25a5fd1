#pragma once

#include "engine/core/random.h"

namespace pelmora {

// Draws one entry by its field `weight`: the first when no entry has any, and none from an empty list.
template <class List>
const typename List::value_type* PickByWeight(const List& entries) {
  if (entries.empty()) return nullptr;
  float total = 0;
  for (const auto& entry : entries) total += static_cast<float>(entry.weight);

  const float draw = Random::Range(0.0f, total);
  float sum = 0;
  for (const auto& entry : entries) {
    sum += static_cast<float>(entry.weight);
    if (draw < sum) return &entry;
  }
  return &entries.front();
}

}  // namespace pelmora
