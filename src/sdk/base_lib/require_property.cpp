/*
 * Connects binding names from a JSON file to the properties in `NameRegistry`. At start-up
 * `Initializer` reads the file and `Initialize` resolves its entries into this run's table of
 * pointers; until then every name counts as unbound. The accessors look the name up and call the
 * property's own getter or setter each time, so no value is cached. Reads convert between kinds,
 * while writes demand the property's exact kind.
 */
#include "sdk/base_lib/require_property.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/system/run_records.h"
#include "sdk/base_lib/json_utils.h"
#include "sdk/base_lib/streaming_asset_utils.h"

namespace pelmora::sdk {
namespace {

const NamedProperty& Bound(std::string_view name) {
  const auto& table = RequirePropertyAttribute::PropertyInfos();
  const auto found = table.find(name);
  if (found == table.end()) throw std::out_of_range(fmt::format("No property is bound as {}", name));
  return *found->second;
}

std::string AsText(const PropertyValue& value) {
  // Text stays as it is, a truth value becomes "True" or "False", and a number takes its plain
  // format, such as "42" or "1.5".
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::same_as<T, std::string>) {
          return held;
        } else if constexpr (std::same_as<T, bool>) {
          return held ? "True" : "False";
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

bool IsSameText(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

[[noreturn]] void ThrowConversion(std::string_view name, std::string_view kind) {
  throw ConversionError(fmt::format("The property bound as {} does not convert to {}", name, kind));
}

// As the SDK converts a value: numbers and truth values into each other, and text when it reads as the kind asked for.
template <class T>
T Get(std::string_view name) {
  // Read once, so that the type checks and the conversion below all work on the same value even if
  // the property changes.
  const PropertyValue value = Bound(name).get();
  if (const T* same = std::get_if<T>(&value)) return *same;
  if constexpr (std::same_as<T, std::string>) {
    return AsText(value);
  } else {
    // Text has to parse as the kind asked for. For a truth value only "true" and "false" in any
    // letter case do, so "1" throws `ConversionError`.
    if (const std::string* text = std::get_if<std::string>(&value)) {
      if constexpr (std::same_as<T, bool>) {
        if (IsSameText(*text, "true")) return true;
        if (IsSameText(*text, "false")) return false;
      } else if constexpr (std::same_as<T, int32_t>) {
        if (const std::optional<int> number = ParseInt(*text)) return *number;
      } else {
        if (const std::optional<double> number = ParseDouble(*text)) return static_cast<float>(*number);
      }
      ThrowConversion(name, std::same_as<T, bool> ? "Bool" : std::same_as<T, int32_t> ? "Int" : "Float");
    }
    return std::visit(
        [](auto held) -> T {
          // Not reached, as text has been dealt with above. The branch is there because
          // `std::visit` must compile for each kind in the variant.
          if constexpr (std::same_as<decltype(held), std::string>) {
            return T{};
          } else if constexpr (std::same_as<T, bool>) {
            // Any number but zero is true, so 2 and 0.5 both are.
            return held != 0;
          } else if constexpr (std::same_as<T, int32_t> && std::same_as<decltype(held), float>) {
            // Rounds where a plain cast would cut off: 2.7 gives 3. In the default rounding mode a
            // half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
            return static_cast<int32_t>(std::nearbyint(held));
          } else {
            return static_cast<T>(held);
          }
        },
        value);
  }
}

template <class T>
void Set(std::string_view name, T value) {
  const NamedProperty& property = Bound(name);
  if (!property.set) throw std::logic_error(fmt::format("The property bound as {} cannot be set", name));
  // `NamedProperty` does not record its kind, so the getter is called to learn it, once before
  // each write. Nothing is converted here: `SetIntValue` on a float property throws.
  if (!std::holds_alternative<T>(property.get())) throw std::bad_variant_access();
  property.set(PropertyValue(std::move(value)));
}

}  // namespace

// Holds pointers only; the properties themselves stay in `NameRegistry`.
struct RequirePropertyAttribute::Run {
  std::map<std::string, const NamedProperty*, std::less<>> table;
};

std::map<std::string, const NamedProperty*, std::less<>>& RequirePropertyAttribute::Table() {
  return RunRecords::Of<Run>().table;
}

const NamedProperty& RequirePropertyInfo::Initialize() const {
  // Comes before the lookup, so a name left out of the file is reported as such and not as an
  // unknown property.
  RequireNames({{"AssemblyName", AssemblyName}, {"TypeName", TypeName}, {"PropertyName", PropertyName}});
  const NamedProperty* property = NameRegistry::FindProperty(AssemblyName, TypeName, PropertyName);
  if (!property) throw std::runtime_error(fmt::format("Property {} not found in type {}", PropertyName, TypeName));
  // The getter runs here, during start-up, so whatever it reads must be ready by then.
  Log::Debug("Require Property Initialized: {}.{}| {}", TypeName, PropertyName, AsText(property->get()));
  return *property;
}

void RequirePropertyAttribute::Initialize(const BindingTable& table) {
  Table().clear();
  Json written = Json::Object();
  for (const auto& [name, info] : table) {
    try {
      // The right side is evaluated first, so an entry that throws leaves no null pointer under
      // its name. If a name occurs twice, the later entry wins.
      Table()[name] = &info.Initialize();
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}, entry {}: {}", RequirePropertyInfo::FileName, name, error.what()));
    }
    written.Set(name, ToJson(info));
  }
  // Reached only when every entry has resolved.
  Log::Debug("Init Require Property\n{}", JsonUtils::ToJson(written, true));
}

const std::map<std::string, const NamedProperty*, std::less<>>& RequirePropertyAttribute::PropertyInfos() {
  return Table();
}

int32_t RequirePropertyAttribute::GetIntValue(std::string_view name) { return Get<int32_t>(name); }
std::string RequirePropertyAttribute::GetStringValue(std::string_view name) { return Get<std::string>(name); }
bool RequirePropertyAttribute::GetBoolValue(std::string_view name) { return Get<bool>(name); }
float RequirePropertyAttribute::GetFloatValue(std::string_view name) { return Get<float>(name); }
void RequirePropertyAttribute::SetIntValue(std::string_view name, int32_t value) { Set(name, value); }
void RequirePropertyAttribute::SetStringValue(std::string_view name, std::string value) { Set(name, std::move(value)); }
void RequirePropertyAttribute::SetBoolValue(std::string_view name, bool value) { Set(name, value); }
void RequirePropertyAttribute::SetFloatValue(std::string_view name, float value) { Set(name, value); }

void Initializer_RequireProperty::Initializer() {
  const std::string text = StreamingAssetUtils::ReadAllText(RequirePropertyInfo::FileName, false);
  const auto json = JsonUtils::FromJsonFile<Json>(text, RequirePropertyInfo::FileName);
  if (!json.IsObject()) throw JsonReadError(fmt::format("{} does not hold an object", RequirePropertyInfo::FileName));
  RequirePropertyAttribute::BindingTable table;
  // All entries are read before `Initialize` clears the table, so one that cannot be read leaves
  // the earlier table as it was. Each is parsed by itself, with a label that names the file and
  // the entry.
  for (const Json::Member& member : json.Members()) {
    const std::string entry = fmt::format("{}, entry {}", RequirePropertyInfo::FileName, member.name);
    table.emplace_back(member.name, JsonUtils::FromJsonFile<RequirePropertyInfo>(member.value.Dump(), entry));
  }
  RequirePropertyAttribute::Initialize(table);
}

}  // namespace pelmora::sdk
