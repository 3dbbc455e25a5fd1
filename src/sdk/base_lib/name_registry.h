#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace pelmora::sdk {

// A value that a bound property holds. The order of the kinds is that of `RequirePropertyAttribute::ValueType`, less
// its None.
using PropertyValue = std::variant<int32_t, std::string, bool, float>;

// A static property found by its names: a getter and, for some, a setter.
struct NamedProperty {
  std::function<PropertyValue()> get;
  // Empty for a property that can only be read.
  std::function<void(const PropertyValue&)> set;
};

// What the SDK's wiring files name, by code module, type and member: the start-up operations and the static
// properties of the game that the SDK reads. Everything is added in one place as the program starts
// (`RegisterSdkNames`); the files are then resolved against it by name, so a name that is missing here fails exactly
// as a name that the file gets wrong.
class NameRegistry {
 public:
  static void AddOperation(std::string_view module, std::string_view type, std::string_view name,
                           std::function<void()> operation);
  // `T` is one of the kinds of `PropertyValue`.
  template <class T>
  static void AddProperty(std::string_view module, std::string_view type, std::string_view name,
                          std::function<T()> getter, std::function<void(const T&)> setter = {}) {
    NamedProperty property{.get = [getter] { return PropertyValue(getter()); }};
    if (setter) property.set = [setter](const PropertyValue& value) { setter(std::get<T>(value)); };
    AddProperty(module, type, name, std::move(property));
  }
  static void AddProperty(std::string_view module, std::string_view type, std::string_view name,
                          NamedProperty property);

  // Null when any of the three names is unknown.
  static const std::function<void()>* FindOperation(std::string_view module, std::string_view type,
                                                    std::string_view name);
  static const NamedProperty* FindProperty(std::string_view module, std::string_view type, std::string_view name);
};

// Throws "the entry has no …" for the first of a wiring entry's names, given with its member's name, that is empty:
// the file left it out, and looking it up would only say that a blank name is unknown.
void RequireNames(std::initializer_list<std::pair<std::string_view, std::string_view>> names);

}  // namespace pelmora::sdk
