#pragma once

#include <stdexcept>

#include "engine/data/enum_names.h"
#include "engine/data/json.h"

namespace pelmora {

// The store's catalogues spell their enumerations out. A misspelt name throws.
template <NamedEnum E>
E ValueNamed(std::string_view name) {
  const std::optional<E> value = ParseEnum<E>(name);
  if (!value) throw std::runtime_error(fmt::format("a store catalogue holds the unknown name \"{}\"", name));
  return *value;
}

// A member that is absent leaves the field as it was.
template <NamedEnum E>
void ReadName(const Json& json, std::string_view member, E& field) {
  if (json.Has(member)) field = ValueNamed<E>(json[member].AsString());
}

}  // namespace pelmora
