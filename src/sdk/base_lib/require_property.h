#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/record.h"
#include "sdk/base_lib/country_code.h"
#include "sdk/base_lib/name_registry.h"

namespace pelmora::sdk {

// One entry of the binding file: the static property of the game behind a binding name.
struct RequirePropertyInfo {
  static constexpr const char* FileName = "RequirePropertyInitiliazer.inz";

  // Throws "Property … not found in type …" when any of the names is unknown. Reads the value once, for the log.
  const NamedProperty& Initialize() const;

  std::string AssemblyName;
  std::string TypeName;
  std::string PropertyName;

  PELMORA_RECORD(AssemblyName, TypeName, PropertyName)
};

// A bound value that does not convert to the kind asked for.
class ConversionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// An error of the bindings; nothing raises it yet.
class RequirePropertyException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game's values that the SDK reads, by binding name, always live. The table is filled once at each start.
class RequirePropertyAttribute {
 public:
  enum class ValueType { None = 0, Int = 1, String = 2, Bool = 3, Float = 4 };

  RequirePropertyAttribute(std::string name, ValueType valueType) : name(std::move(name)), valueType(valueType) {}

  const std::string& Name() const { return name; }
  // Whether a property of that kind fits this binding.
  bool ValidatorType(ValueType propertyType) const { return valueType != ValueType::None && valueType == propertyType; }

  // Empties the table, then resolves each entry in turn. One that fails leaves those before it in the table.
  using BindingTable = std::vector<std::pair<std::string, RequirePropertyInfo>>;
  static void Initialize(const BindingTable& table);

  // Each throws `std::out_of_range` for a name that is not bound. A getter converts the value as the SDK does, and
  // throws `ConversionError` for text that is not of the kind asked for. A setter throws `std::bad_variant_access`
  // when the property is of another type, and `std::logic_error` for a property that has none.
  static int32_t GetIntValue(std::string_view name);
  static std::string GetStringValue(std::string_view name);
  static bool GetBoolValue(std::string_view name);
  static float GetFloatValue(std::string_view name);
  static void SetIntValue(std::string_view name, int32_t value);
  static void SetStringValue(std::string_view name, std::string value);
  static void SetBoolValue(std::string_view name, bool value);
  static void SetFloatValue(std::string_view name, float value);

  static const std::map<std::string, const NamedProperty*, std::less<>>& PropertyInfos();

 private:
  // This run's table.
  struct Run;
  static std::map<std::string, const NamedProperty*, std::less<>>& Table();

  std::string name;
  ValueType valueType;
};

// The bindings that the SDK reads, each with its name and type.
template <RequirePropertyAttribute::ValueType kind>
struct BindingValue;
template <>
struct BindingValue<RequirePropertyAttribute::ValueType::Int> {
  static int32_t Get(std::string_view name) { return RequirePropertyAttribute::GetIntValue(name); }
  static void Set(std::string_view name, int32_t value) { RequirePropertyAttribute::SetIntValue(name, value); }
};
template <>
struct BindingValue<RequirePropertyAttribute::ValueType::String> {
  static std::string Get(std::string_view name) { return RequirePropertyAttribute::GetStringValue(name); }
  static void Set(std::string_view name, std::string value) {
    RequirePropertyAttribute::SetStringValue(name, std::move(value));
  }
};
template <>
struct BindingValue<RequirePropertyAttribute::ValueType::Bool> {
  static bool Get(std::string_view name) { return RequirePropertyAttribute::GetBoolValue(name); }
  static void Set(std::string_view name, bool value) { RequirePropertyAttribute::SetBoolValue(name, value); }
};

#define PELMORA_SDK_BINDING(Attribute, key, kind)                                          \
  struct Attribute : RequirePropertyAttribute {                                            \
    static constexpr std::string_view RequirePropertyKey = key;                            \
    Attribute() : RequirePropertyAttribute(std::string(key), ValueType::kind) {}           \
    static auto Value() { return BindingValue<ValueType::kind>::Get(RequirePropertyKey); } \
    template <class T>                                                                     \
    static void SetValue(T value) {                                                        \
      BindingValue<ValueType::kind>::Set(RequirePropertyKey, std::move(value));            \
    }                                                                                      \
  }

PELMORA_SDK_BINDING(CurrentLevelAttribute, "CurrentLevel", Int);
PELMORA_SDK_BINDING(CurrentLevelModeAttribute, "CurrentLevelMode", String);
PELMORA_SDK_BINDING(DeviceIdAttribute, "DeviceId", String);
PELMORA_SDK_BINDING(InterstitialCooldownAttribute, "InterstitialCooldown", Int);
PELMORA_SDK_BINDING(MinimumLevelShowInterstitialAttribute, "MinimumLevelShowInterstitial", Int);
PELMORA_SDK_BINDING(IsRemoveAdsAttribute, "IsRemoveAds", Bool);
PELMORA_SDK_BINDING(GdprValueAttribute, "GdprValue", Bool);

struct CountryAttribute : RequirePropertyAttribute {
  static constexpr std::string_view RequirePropertyKey = "Country";
  CountryAttribute() : RequirePropertyAttribute(std::string(RequirePropertyKey), ValueType::String) {}
  static std::string Value() { return GetStringValue(RequirePropertyKey); }
  static void SetValue(std::string value) { SetStringValue(RequirePropertyKey, std::move(value)); }
  // GLOBAL for any text that is no code name, such as "" or "NONE".
  static sdk::CountryCode CountryCode() { return ParseCountryCode(Value()).value_or(sdk::CountryCode::GLOBAL); }
};

#undef PELMORA_SDK_BINDING

// Start-up operation: reads the binding file and fills the table.
class Initializer_RequireProperty {  // NOLINT(readability-identifier-naming): the SDK's own name.
 public:
  static void Initializer();
};

}  // namespace pelmora::sdk
