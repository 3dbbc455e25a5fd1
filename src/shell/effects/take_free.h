#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/template.h"

namespace pelmora {

// Activates and returns the first inactive member of a pool of nodes or components, or else a new copy of `recipe`.
template <class T>
T& TakeFree(std::vector<Ref<T>>& pool, const Template& recipe, Node& parent) {
  constexpr bool kHoldsNodes = std::same_as<T, Node>;
  const auto isFree = [](const Ref<T>& member) {
    if constexpr (kHoldsNodes) {
      return member && !member->IsActive();
    } else {
      return member && !member->GetNode().IsActive();
    }
  };

  Ref<T> taken;
  if (const auto free = std::ranges::find_if(pool, isFree); free != pool.end()) {
    taken = *free;
  } else if constexpr (kHoldsNodes) {
    taken = pool.emplace_back(recipe.Make(&parent));
  } else {
    taken = pool.emplace_back(recipe.Make<T>(&parent));
  }
  taken->SetActive(true);
  return *taken;
}

}  // namespace pelmora
