#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/color.h"
#include "engine/data/json.h"
#include "engine/time/date_time.h"

// Names the fields that a struct keeps in JSON, in the order they are written: `PELMORA_RECORD(coins, name, gifts)`.
// A field may be a bool, a number, a string, an enumeration (kept as its integer), a `DateTime` (its binary form), a
// `Vec2`, a `Color`, a `Json`, another record, or a vector, array, map, optional or shared pointer of these.
// The last underscore of a name like `default_` is left out.
#define PELMORA_RECORD(...)                          \
  template <class FieldVisitor>                      \
  void VisitFields(FieldVisitor visitFields) {       \
    visitFields(#__VA_ARGS__, __VA_ARGS__);          \
  }                                                  \
  template <class FieldVisitor>                      \
  void VisitFields(FieldVisitor visitFields) const { \
    visitFields(#__VA_ARGS__, __VA_ARGS__);          \
  }

// The same for a record that derives from another, whose fields come first.
#define PELMORA_DERIVED_RECORD(Base, ...)            \
  template <class FieldVisitor>                      \
  void VisitFields(FieldVisitor visitFields) {       \
    Base::VisitFields(visitFields);                  \
    visitFields(#__VA_ARGS__, __VA_ARGS__);          \
  }                                                  \
  template <class FieldVisitor>                      \
  void VisitFields(FieldVisitor visitFields) const { \
    Base::VisitFields(visitFields);                  \
    visitFields(#__VA_ARGS__, __VA_ARGS__);          \
  }

namespace pelmora {

// Writes a record, or anything that can be a field of one.
template <class T>
Json ToJson(const T& value);
// Reads over `value`: a member that is missing or of the wrong type leaves its field as it was, and a member without a
// field is ignored. False, with nothing changed, when `json` itself is of the wrong type.
template <class T>
bool FromJson(const std::same_as<Json> auto& json, T& value);

// The place of the first member of `json` that names a field of `record` but cannot be read as one, such as "coin" or
// "gifts[2].amount"; none when every such member reads. `FromJson` passes over such a member, which is right for
// settings, where a slip costs one field; for a record that must be taken whole or not at all, it is a fault.
template <class T>
std::optional<std::string> FindMisfit(const Json& json, const T& record);

// Reads the JSON text of a record that is taken whole or not at all, over `record`: a member that the text lacks keeps
// its value. The fault, with `record` left as it was, when the text is not JSON, is not of the record's type, or holds
// a member that is not of its kind (`FindMisfit`).
template <class T>
std::optional<std::string> ReadWhole(std::string_view text, T& record);

// Calls `visit(place, field)` for each field of `record` that is a whole number, in nested records and lists too, with
// its place as `FindMisfit` gives it. An enumeration, a bool and a date are not whole numbers here.
template <class T, class Visit>
void VisitWholeNumbers(const T& record, const Visit& visit);

template <class T>
T FromJson(const std::same_as<Json> auto& json) {
  T value{};
  FromJson(json, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value, bool indented = false) {
  return pelmora::ToJson(value).Dump(indented);
}

// None when the text is not JSON, or is JSON of another type.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  T value{};
  if (!json || !FromJson(*json, value)) return std::nullopt;
  return value;
}

namespace record_detail {

// Takes the first name off a list such as "coins, name, gifts".
std::string_view TakeName(std::string_view& names);

Json Write(Vec2 value);
Json Write(const Color& value);
Json Write(DateTime value);
bool Read(const Json& json, Vec2& value);
bool Read(const Json& json, Color& value);
bool Read(const Json& json, DateTime& value);
bool Read(const Json& json, Json& value);
bool Read(const Json& json, bool& value);
bool Read(const Json& json, float& value);
bool Read(const Json& json, double& value);
bool Read(const Json& json, std::string& value);

struct FieldWriter {
  template <class... Fields>
  void operator()(std::string_view names, const Fields&... fields) const {
    (json.Set(TakeName(names), pelmora::ToJson(fields)), ...);
  }

  Json& json;
};

struct FieldReader {
  template <class... Fields>
  void operator()(std::string_view names, Fields&... fields) const {
    (ReadMember(TakeName(names), fields), ...);
  }

  template <class T>
  void ReadMember(std::string_view name, T& field) const {
    if (json.Has(name)) pelmora::FromJson(json[name], field);
  }

  const Json& json;
};

template <class T>
concept Record = requires(T value, FieldReader reader) { value.VisitFields(reader); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept SmartPointer = requires { typename T::element_type; };
template <class T>
concept Growable = requires(T value) { value.clear(); };

// A whole number only: a fraction, or a number beyond the type, is of another kind, as text is.
template <class T>
bool ReadInteger(const Json& json, T& value) {
  const std::optional<int64_t> number = json.ToInteger();
  if (!number || static_cast<double>(*number) != json.AsDouble() ||
      static_cast<int64_t>(static_cast<T>(*number)) != *number)
    return false;
  value = static_cast<T>(*number);
  return true;
}

// A map's keys are strings, or integers and enumerations written as strings.
template <Map T>
Json WriteMap(const T& map) {
  Json json = Json::Object();
  for (const auto& [key, item] : map) {
    const Json name = pelmora::ToJson(key);
    json.Set(name.IsString() ? name.AsString() : name.Dump(), pelmora::ToJson(item));
  }
  return json;
}

template <Map T>
bool ReadMap(const Json& json, T& map) {
  if (!json.IsObject()) return false;
  map.clear();
  for (const Json::Member& member : json.Members()) {
    typename T::key_type key{};
    if (FromJson(Json(member.name), key) || FromJson(Json::Parse(member.name).value_or(Json()), key)) {
      FromJson(member.value, map[key]);
    }
  }
  return true;
}

// An item of the wrong type keeps its place, with a default value.
template <class T>
bool ReadList(const Json& json, T& list) {
  if (!json.IsArray()) return false;
  if constexpr (Growable<T>) {
    list.clear();
    for (const Json& item : json.Items()) list.insert(list.end(), FromJson<typename T::value_type>(item));
  } else {
    for (size_t i = 0; i < list.size(); ++i) FromJson(json[i], list[i]);
  }
  return true;
}

template <class T>
bool ReadNullable(const Json& json, T& holder) {
  using Held = std::remove_cvref_t<decltype(*holder)>;
  if (json.IsNull()) {
    holder.reset();
    return true;
  }
  Held held{};
  if (!FromJson(json, held)) return false;
  if constexpr (SmartPointer<T>) {
    holder = std::make_unique<Held>(std::move(held));
  } else {
    holder = std::move(held);
  }
  return true;
}

template <class T>
std::optional<std::string> Misfit(const Json& json, const T& value, const std::string& place);

struct FieldChecker {
  template <class... Fields>
  void operator()(std::string_view names, const Fields&... fields) const {
    (Check(TakeName(names), fields), ...);
  }

  template <class T>
  void Check(std::string_view name, const T& field) const {
    if (misfit || !json.Has(name)) return;
    misfit = Misfit(json[name], field, place.empty() ? std::string(name) : place + "." + std::string(name));
  }

  const Json& json;
  const std::string& place;
  std::optional<std::string>& misfit;
};

template <class T>
std::optional<std::string> Misfit(const Json& json, const T& value, const std::string& place) {
  std::optional<std::string> misfit;
  if constexpr (Record<T>) {
    if (!json.IsObject()) return place;
    value.VisitFields(FieldChecker{json, place, misfit});
  } else if constexpr (requires(T copy) { Read(json, copy); } || std::is_enum_v<T> || std::is_integral_v<T>) {
    T copy = value;
    if (!FromJson(json, copy)) return place;
  } else if constexpr (Optional<T> || SmartPointer<T>) {
    if (!json.IsNull()) misfit = Misfit(json, std::remove_cvref_t<decltype(*value)>{}, place);
  } else if constexpr (Map<T>) {
    if (!json.IsObject()) return place;
    for (const Json::Member& member : json.Members()) {
      if (!misfit) misfit = Misfit(member.value, typename T::mapped_type{}, place + "." + member.name);
    }
  } else {
    if (!json.IsArray()) return place;
    for (size_t i = 0; i < json.Size() && !misfit; ++i) {
      misfit = Misfit(json[i], typename T::value_type{}, place + "[" + std::to_string(i) + "]");
    }
  }
  return misfit;
}

template <class T, class Visit>
void VisitWholeNumbersAt(const T& value, const std::string& place, const Visit& visit);

template <class Visit>
struct WholeNumberVisitor {
  template <class... Fields>
  void operator()(std::string_view names, const Fields&... fields) const {
    (VisitWholeNumbersAt(fields, Within(TakeName(names)), visit), ...);
  }

  std::string Within(std::string_view name) const {
    return place.empty() ? std::string(name) : place + "." + std::string(name);
  }

  const std::string& place;
  const Visit& visit;
};

template <class T, class Visit>
void VisitWholeNumbersAt(const T& value, const std::string& place, const Visit& visit) {
  if constexpr (Record<T>) {
    value.VisitFields(WholeNumberVisitor<Visit>{place, visit});
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    visit(place, value);
  } else if constexpr (Optional<T> || SmartPointer<T>) {
    if (value) VisitWholeNumbersAt(*value, place, visit);
  } else if constexpr (Map<T>) {
    for (const auto& [key, item] : value) {
      const Json name = pelmora::ToJson(key);
      VisitWholeNumbersAt(item, place + "." + (name.IsString() ? name.AsString() : name.Dump()), visit);
    }
  } else if constexpr (requires { typename T::value_type; } && !std::is_convertible_v<T, Json>) {
    for (size_t i = 0; i < value.size(); ++i) {
      VisitWholeNumbersAt(value[i], place + "[" + std::to_string(i) + "]", visit);
    }
  }
}

}  // namespace record_detail

template <class T>
std::optional<std::string> ReadWhole(std::string_view text, T& record) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json) return "the text is not JSON";
  T read = record;
  if (!FromJson(*json, read)) return "the JSON is of another type";
  if (std::optional<std::string> misfit = FindMisfit(*json, read)) return *misfit + " is not of its kind";
  record = std::move(read);
  return std::nullopt;
}

template <class T, class Visit>
void VisitWholeNumbers(const T& record, const Visit& visit) {
  record_detail::VisitWholeNumbersAt(record, "", visit);
}

template <class T>
std::optional<std::string> FindMisfit(const Json& json, const T& record) {
  const std::optional<std::string> misfit = record_detail::Misfit(json, record, "");
  return misfit && misfit->empty() ? "the record itself" : misfit;
}

template <class T>
Json ToJson(const T& value) {
  using namespace record_detail;
  if constexpr (Record<T>) {
    Json json = Json::Object();
    value.VisitFields(FieldWriter{json});
    return json;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (Optional<T> || SmartPointer<T>) {
    return value ? pelmora::ToJson(*value) : Json();
  } else if constexpr (record_detail::Map<T>) {
    return WriteMap(value);
  } else if constexpr (requires { value.begin(); }) {
    Json json = Json::Array();
    for (const typename T::value_type& item : value) json.Add(pelmora::ToJson(item));
    return json;
  } else {
    return record_detail::Write(value);
  }
}

template <class T>
bool FromJson(const std::same_as<Json> auto& json, T& value) {
  using namespace record_detail;
  if constexpr (Record<T>) {
    value.VisitFields(FieldReader{json});
    return json.IsObject();
  } else if constexpr (requires { record_detail::Read(json, value); }) {
    return record_detail::Read(json, value);
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return ReadInteger(json, value);
  } else if constexpr (Optional<T> || SmartPointer<T>) {
    return ReadNullable(json, value);
  } else if constexpr (record_detail::Map<T>) {
    return ReadMap(json, value);
  } else {
    return ReadList(json, value);
  }
}

}  // namespace pelmora
