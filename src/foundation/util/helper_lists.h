#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace pelmora {

// Shuffles, sorts and picks. The shuffles and sorts work in place and return the list they were given.
namespace Helper {

// As many random swaps as there are elements. Not every order is equally likely, and the game is tuned to that.
template <class List>
List& DisruptiveList(List& list) {
  for (size_t i = 0; i < std::size(list); ++i) {
    const size_t a = Random::Index(std::size(list));
    const size_t b = Random::Index(std::size(list));
    if (a != b) std::swap(list[a], list[b]);
  }
  return list;
}
auto& DisruptiveListObject(auto& list) { return DisruptiveList(list); }
auto& DisruptiveListSelf(auto& list) { return DisruptiveList(list); }
auto& DisruptiveArrayObject(auto& array) { return DisruptiveList(array); }

// `compare(candidate, least)` is negative when the candidate belongs first. Of equals the earliest is selected, so a
// caller that wants the last answers a tie with -1. The sort is not stable.
template <class List, class Compare>
  requires std::same_as<std::invoke_result_t<Compare&, typename List::reference, typename List::reference>, int>
List& SelectionSortList(List& list, Compare compare) {
  const size_t count = list.size();
  for (size_t i = 0; i + 1 < count; ++i) {
    size_t least = i;
    for (size_t j = i + 1; j < count; ++j) {
      if (compare(list[j], list[least]) < 0) least = j;
    }
    if (least != i) std::swap(list[i], list[least]);
  }
  return list;
}
auto& SelectionSortListMono(auto& list, auto compare) { return SelectionSortList(list, compare); }
auto& SelectionSortListSelf(auto& list, auto compare) { return SelectionSortList(list, compare); }

// One of `diff` other than `oldValue`, or `oldValue` when there is no other.
int RandomUnduplicated(int oldValue, std::vector<int> diff);
// One of `diff` that is not among `oldValues`, or 0 when there is none.
int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues);
// A value from `first` up to but not including `last` that is neither negative nor in `diff`. Throws if there is none.
int RandomCustom(int first, int last, const std::vector<int>& diff);

}  // namespace Helper

}  // namespace pelmora
