#include "engine/data/record.h"

#include <algorithm>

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

bool Read(const Json& json, Vec2& value) {
  value = {json["x"].AsFloat(value.x), json["y"].AsFloat(value.y)};
  return json.IsObject();
}

bool Read(const Json& json, Color& value) {
  value = {json["r"].AsFloat(value.r), json["g"].AsFloat(value.g), json["b"].AsFloat(value.b),
           json["a"].AsFloat(value.a)};
  return json.IsObject();
}

// People write dates as ISO text, so that is read as well.
bool Read(const Json& json, DateTime& value) {
  const std::optional<DateTime> date =
      json.IsInteger() ? DateTime::FromBinary(json.AsInt64()) : DateTime::ParseIso(json.AsString());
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

bool Read(const Json& json, float& value) {
  value = json.AsFloat(value);
  return json.IsNumber();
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
