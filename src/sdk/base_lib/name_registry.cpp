/*
 * Keeps two tables, of operations and of properties, each keyed by module, type and member name
 * together. They last for the whole process and are not part of a run's records. Adding under a
 * known key replaces the earlier entry, and a lookup needs all three names to match exactly, case
 * included.
 */
#include "sdk/base_lib/name_registry.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <tuple>

namespace pelmora::sdk {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;

Key MakeKey(std::string_view module, std::string_view type, std::string_view name) {
  return {std::string(module), std::string(type), std::string(name)};
}

// Made at the first call, so the table exists however early something is added.
std::map<Key, std::function<void()>>& Operations() {
  static std::map<Key, std::function<void()>> operations;
  return operations;
}

std::map<Key, NamedProperty>& Properties() {
  static std::map<Key, NamedProperty> properties;
  return properties;
}

}  // namespace

void NameRegistry::AddOperation(std::string_view module, std::string_view type, std::string_view name,
                                std::function<void()> operation) {
  Operations()[MakeKey(module, type, name)] = std::move(operation);
}

void NameRegistry::AddProperty(std::string_view module, std::string_view type, std::string_view name,
                               NamedProperty property) {
  Properties()[MakeKey(module, type, name)] = std::move(property);
}

const std::function<void()>* NameRegistry::FindOperation(std::string_view module, std::string_view type,
                                                         std::string_view name) {
  const auto found = Operations().find(MakeKey(module, type, name));
  return found == Operations().end() ? nullptr : &found->second;
}

const NamedProperty* NameRegistry::FindProperty(std::string_view module, std::string_view type, std::string_view name) {
  const auto found = Properties().find(MakeKey(module, type, name));
  // The pointer stays good while other entries are added, since a `std::map` does not move its
  // elements and nothing here erases one. `RequirePropertyAttribute` relies on that, as its table
  // holds these pointers.
  return found == Properties().end() ? nullptr : &found->second;
}

void RequireNames(std::initializer_list<std::pair<std::string_view, std::string_view>> names) {
  for (const auto& [member, name] : names) {
    // A `std::runtime_error`, the type that `RequirePropertyAttribute::Initialize` catches to put
    // the file and entry in front of the message.
    if (name.empty()) throw std::runtime_error(fmt::format("the entry has no {}", member));
  }
}

}  // namespace pelmora::sdk
