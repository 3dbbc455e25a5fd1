/*
 * Picks random integers that avoid given values: both RandomUnduplicated overloads shuffle a list
 * and take the first entry that is not excluded, while RandomCustom draws from a range until a
 * value fits.
 */
#include "foundation/util/helper_lists.h"

#include <algorithm>
#include <stdexcept>

namespace pelmora {
namespace {

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

int PickExcept(std::vector<int> choices, const std::vector<int>& excluded, int fallback) {
  for (const int choice : Helper::DisruptiveList(choices)) {
    if (!Holds(excluded, choice)) return choice;
  }
  return fallback;
}

}  // namespace

int Helper::RandomUnduplicated(int oldValue, std::vector<int> diff) {
  // oldValue is both the excluded value and the fallback, so the list {4, 4} with oldValue 4 gives
  // back 4.
  return PickExcept(std::move(diff), {oldValue}, oldValue);
}

int Helper::RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues) {
  // The fallback 0 looks the same as a 0 picked from the list, so a caller with 0 among its
  // choices cannot tell the two apart.
  return PickExcept(std::move(diff), oldValues, 0);
}

int Helper::RandomCustom(int first, int last, const std::vector<int>& diff) {
  // Proves that an allowed value exists before the draw loop starts, since that loop has no other
  // end. With first -2, last 3 and diff {0, 1} the scan stops at 2, and the loop then redraws
  // until it gets 2.
  int lowestAllowed = std::max(first, 0);
  while (lowestAllowed < last && Holds(diff, lowestAllowed)) ++lowestAllowed;
  if (lowestAllowed >= last) throw std::invalid_argument("RandomCustom: no value of the range is allowed");

  while (true) {
    const int value = Random::Range(first, last);
    if (value >= 0 && !Holds(diff, value)) return value;
  }
}

}  // namespace pelmora
