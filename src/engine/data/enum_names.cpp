/*
 * Builds a list of names and values by reading an enumeration's declaration from left to right,
 * following the compiler's own counting. Lookups both ways search that list in order, so of two
 * names with one value the first wins.
 */
#include "engine/data/enum_names.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"

namespace pelmora {

EnumTable::EnumTable(std::string_view declaration) {
  for (const std::string& enumerator : Split(declaration, ',')) {
    const std::vector<std::string> sides = Split(enumerator, '=');
    std::string name = Trim(sides.front());
    if (name.empty()) continue;
    std::optional<int> value;
    if (sides.size() == 1) {
      // Counts on from the entry before: after `Pear = 5`, `Plum` is 6.
      value = entries.empty() ? 0 : entries.back().value + 1;
    } else {
      value = ParseInt(sides.back());
      // Only names already entered can be found.
      if (!value) value = ValueOf(Trim(sides.back()));
    }
    if (!value) throw std::logic_error(fmt::format("the value of {} is neither a number nor an earlier name", name));
    entries.push_back({std::move(name), *value});
  }
}

std::string EnumTable::NameOf(int value) const {
  const auto found = std::ranges::find(entries, value, &Entry::value);
  return found == entries.end() ? std::to_string(value) : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace pelmora
