#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration that knows its names: `PELMORA_ENUM(Fruit, Apple, Pear = 5, Plum);`.
// A value is a decimal number or an earlier name.
#define PELMORA_ENUM(Name, ...)                                                         \
  enum class Name;                                                                      \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  enum class Name { __VA_ARGS__ }

// The same inside a class.
#define PELMORA_NESTED_ENUM(Name, ...)                                                         \
  enum class Name { __VA_ARGS__ };                                                             \
  [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace pelmora {

// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
 public:
  struct Entry {
    std::string name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <class E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Entry>& Entries() const { return entries; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

// The first name declared for the value; its number if it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace pelmora

template <pelmora::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(pelmora::EnumName(value), context);
  }
};
