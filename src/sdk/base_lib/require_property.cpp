#include "sdk/base_lib/require_property.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "sdk/base_lib/json_utils.h"
#include "sdk/base_lib/streaming_asset_utils.h"

namespace pelmora::sdk {
namespace {

std::map<std::string, const NamedProperty*, std::less<>>& Table() {
  static std::map<std::string, const NamedProperty*, std::less<>> table;
  return table;
}

const NamedProperty& Bound(std::string_view name) {
  const auto found = Table().find(name);
  if (found == Table().end()) throw std::out_of_range(fmt::format("No property is bound as {}", name));
  return *found->second;
}

template <class T>
T Get(std::string_view name) {
  return std::get<T>(Bound(name).get());
}

template <class T>
void Set(std::string_view name, T value) {
  const NamedProperty& property = Bound(name);
  if (!property.set) throw std::logic_error(fmt::format("The property bound as {} cannot be set", name));
  if (!std::holds_alternative<T>(property.get())) throw std::bad_variant_access();
  property.set(PropertyValue(std::move(value)));
}

std::string AsText(const PropertyValue& value) {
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

}  // namespace

const NamedProperty& RequirePropertyInfo::Initialize() const {
  const NamedProperty* property = NameRegistry::FindProperty(AssemblyName, TypeName, PropertyName);
  if (!property) throw std::runtime_error(fmt::format("Property {} not found in type {}", PropertyName, TypeName));
  Log::Debug("Require Property Initialized: {}.{}| {}", TypeName, PropertyName, AsText(property->get()));
  return *property;
}

void RequirePropertyAttribute::Initialize(const BindingTable& table) {
  Table().clear();
  Json written = Json::Object();
  for (const auto& [name, info] : table) {
    Table()[name] = &info.Initialize();
    written.Set(name, ToJson(info));
  }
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
  const auto json = JsonUtils::FromJson<Json>(text);
  if (!json.IsObject()) throw JsonReadError("The binding file does not hold an object");
  RequirePropertyAttribute::BindingTable table;
  for (const Json::Member& member : json.Members()) {
    table.emplace_back(member.name, JsonUtils::FromJson<RequirePropertyInfo>(member.value.Dump()));
  }
  RequirePropertyAttribute::Initialize(table);
}

}  // namespace pelmora::sdk
