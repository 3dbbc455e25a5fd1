/*
 * Keeps every kind of JSON value in one class, where `type` says which of the fields counts. Reads
 * that find nothing return a shared null, which can itself be read further, so chains of lookups
 * need no checks. Changes to members go through `Set`, which keeps names unique; merging and
 * comparing rely on that.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/text.h"

namespace pelmora {
namespace {

// Lookups return references, so the null they give for a missing value must outlive the call.
const Json& Nothing() {
  static const Json nothing;
  return nothing;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Type type, int64_t integer) : type(type), integer(integer) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseDouble(fmt::format("{}", value)).value_or(value)) {}
// JSON has no infinity or NaN, so both become null.
Json::Json(double value) : type(std::isfinite(value) ? Type::Real : Type::Null), real(value) {}
Json::Json(std::string value) : type(Type::String), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Takes a copy first, so that a value may be given one of its own members.
Json& Json::operator=(Json other) noexcept {
  type = other.type;
  integer = other.integer;
  real = other.real;
  // The old contents move into `other` and die with it when the call ends.
  text.swap(other.text);
  items.swap(other.items);
  members.swap(other.members);
  return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array(Type::Array, 0);
  array.items = items;
  return array;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Object();
  // Through `Set`, a name given twice keeps its first place and its last value.
  for (const Member& member : members) object.Set(member.name, member.value);
  return object;
}

Json Json::Object() { return {Type::Object, 0}; }

bool Json::AsBool(bool fallback) const { return IsBool() ? integer != 0 : fallback; }

int Json::AsInt(int fallback) const {
  const int64_t wide = AsInt64(fallback);
  return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const { return ToInteger().value_or(fallback); }

std::optional<int64_t> Json::ToInteger() const {
  // 2^63 is exact as a double, while the largest int64 is not. A real at or beyond it in size is
  // refused before the cast, which would be undefined out of range.
  constexpr double kBeyondInt64 = 0x1p63;
  if (IsInteger()) return integer;
  if (type == Type::Real && std::abs(real) < kBeyondInt64) return static_cast<int64_t>(real);
  return std::nullopt;
}

float Json::AsFloat(float fallback) const {
  // A double such as 1e300 turns infinite here and gives the fallback.
  const auto narrow = static_cast<float>(AsDouble(fallback));
  return std::isfinite(narrow) ? narrow : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(integer);
  return type == Type::Real ? real : fallback;
}

std::string Json::AsString(std::string_view fallback) const { return IsString() ? text : std::string(fallback); }

// At most one of the two lists is filled, so the sum is the size of either kind.
size_t Json::Size() const { return items.size() + members.size(); }

bool Json::Has(std::string_view name) const { return std::ranges::find(members, name, &Member::name) != members.end(); }

const Json& Json::operator[](std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? Nothing() : found->value;
}

const Json& Json::operator[](size_t index) const { return index < items.size() ? items[index] : Nothing(); }

// An existing member keeps its place in the order. `value` is a copy of its own, so it outlives
// the reset to an empty object.
Json& Json::Set(std::string_view name, Json value) {
  if (!IsObject()) *this = Object();
  const auto found = std::ranges::find(members, name, &Member::name);
  if (found == members.end()) {
    members.push_back({std::string(name), std::move(value)});
  } else {
    found->value = std::move(value);
  }
  return *this;
}

Json& Json::Add(Json item) {
  if (!IsArray()) *this = Array();
  items.push_back(std::move(item));
  return *this;
}

void Json::Remove(std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  if (found != members.end()) members.erase(found);
}

// Laying {"b":{"y":2}} over {"a":1,"b":{"x":1}} gives {"a":1,"b":{"x":1,"y":2}}. A null in `other`
// replaces the value and does not remove the member.
void Json::Overlay(const Json& other) {
  if (!IsObject() || !other.IsObject()) {
    *this = other;
    return;
  }
  for (const auto& [name, value] : other.members) {
    // A name not yet here reads as null, which the overlay then replaces whole.
    Json merged = (*this)[name];
    merged.Overlay(value);
    Set(name, std::move(merged));
  }
}

// Works at every depth. Nulls that are array items stay, since dropping them would shift the
// others.
Json Json::WithoutNullMembers() const {
  Json copy = *this;
  std::erase_if(copy.members, [](const Member& member) { return member.value.IsNull(); });
  for (Member& member : copy.members) member.value = member.value.WithoutNullMembers();
  for (Json& item : copy.items) item = item.WithoutNullMembers();
  return copy;
}

bool Json::operator==(const Json& other) const {
  // An integer equals a real of the same value, so 1 equals 1.0; two integers skip this branch and
  // compare exactly.
  if (type == Type::Real || other.type == Type::Real) {
    return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  }
  // `Has` is needed because a missing member reads as null: without it {"a":null} would equal
  // {"b":null}. The order of members does not count.
  const auto isInOther = [&](const Member& member) {
    return other.Has(member.name) && other[member.name] == member.value;
  };
  return type == other.type && integer == other.integer && text == other.text && items == other.items &&
         members.size() == other.members.size() && std::ranges::all_of(members, isInOther);
}

}  // namespace pelmora
