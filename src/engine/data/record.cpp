#include "engine/data/record.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pelmora::record_detail {

std::string_view TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

Json Write(Vec2 value) { return Json::Object({{"x", value.x}, {"y", value.y}}); }

Json Write(const Color& value) {
  return Json::Object({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

Json Write(DateTime value) { return value.ToBinary(); }

namespace {

// Each member that is there must be a float; the missing ones keep their values.
bool ReadFloats(const Json& json, std::initializer_list<std::pair<std::string_view, float*>> members) {
  if (!json.IsObject()) return false;
  std::vector<float> read;
  for (const auto& [name, field] : members) {
    float number = *field;
    if (json.Has(name) && !Read(json[name], number)) return false;
    read.push_back(number);
  }
  for (size_t i = 0; const auto& member : members) *member.second = read[i++];
  return true;
}

}  // namespace

bool Read(const Json& json, Vec2& value) { return ReadFloats(json, {{"x", &value.x}, {"y", &value.y}}); }

bool Read(const Json& json, Color& value) {
  return ReadFloats(json, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
}

// People write dates as ISO text, so that is read as well. A binary form that no date writes, such as -1, is no date.
bool Read(const Json& json, DateTime& value) {
  const auto fromBinary = [](int64_t binary) -> std::optional<DateTime> {
    const DateTime date = DateTime::FromBinary(binary);
    return date.ToBinary() == binary ? std::optional(date) : std::nullopt;
  };
  const std::optional<DateTime> date =
      json.IsInteger() ? fromBinary(json.AsInt64()) : DateTime::ParseIso(json.AsString());
  value = date.value_or(value);
  return date.has_value();
}

bool Read(const Json& json, Json& value) {
  value = json;
  return true;
}

bool Read(const Json& json, bool& value) {
  value = json.AsBool(value);
  return json.IsBool();
}

// A number beyond a float's range is of another kind: it would read as the field's old value.
bool Read(const Json& json, float& value) {
  const bool isFloat = json.IsNumber() && std::isfinite(static_cast<float>(json.AsDouble()));
  if (isFloat) value = json.AsFloat();
  return isFloat;
}

bool Read(const Json& json, double& value) {
  value = json.AsDouble(value);
  return json.IsNumber();
}

bool Read(const Json& json, std::string& value) {
  if (json.IsString()) value = json.AsString();
  return json.IsString();
}

}  // namespace pelmora::record_detail
