#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// A JSON value. Members keep their order and 64-bit integers stay exact. Reading never throws: what is missing reads
// as null, and a getter of the wrong type gives its fallback, so `json["a"][2].AsInt(7)` is always safe.
class Json {
 public:
  struct Member;

  Json();
  Json(std::nullptr_t);
  template <std::same_as<bool> T>
  Json(T value) : Json(Type::Bool, value ? 1 : 0) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Json(T value) : Json(Type::Integer, static_cast<int64_t>(value)) {}
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(std::initializer_list<Json> items = {});
  // `Json::Object({{"level", 3}, {"name", "Ada"}})`
  static Json Object(std::initializer_list<Member> members);
  static Json Object();

  static std::optional<Json> Parse(std::string_view text);
  // As much of the text as stands whole before it breaks off or turns to junk, for a record cut short by a write. The
  // outermost value and the arrays open at the break keep what they hold whole; any other object open there lacks
  // members, and is left out, as is a number that the end of the text may have cut. Null when nothing reads.
  static Json ParseWholePart(std::string_view text);
  std::string Dump(bool indented = false) const;

  bool IsNull() const { return type == Type::Null; }
  bool IsBool() const { return type == Type::Bool; }
  bool IsInteger() const { return type == Type::Integer; }
  bool IsNumber() const { return type == Type::Integer || type == Type::Real; }
  bool IsString() const { return type == Type::String; }
  bool IsArray() const { return type == Type::Array; }
  bool IsObject() const { return type == Type::Object; }

  bool AsBool(bool fallback = false) const;
  // A fraction is cut toward zero; a number that does not fit gives the fallback.
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  std::optional<int64_t> ToInteger() const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;

  // The number of items or members.
  size_t Size() const;
  const std::vector<Json>& Items() const { return items; }
  const std::vector<Member>& Members() const { return members; }
  bool Has(std::string_view name) const;
  const Json& operator[](std::string_view name) const;
  const Json& operator[](size_t index) const;

  // Each first turns any other value into an empty object or array, and returns this value.
  Json& Set(std::string_view name, Json value);
  Json& Add(Json item);
  void Remove(std::string_view name);
  // Lays `other` over this value: objects merge member by member, anything else is replaced.
  void Overlay(const Json& other);
  Json WithoutNullMembers() const;

  bool operator==(const Json& other) const;

 private:
  enum class Type { Null, Bool, Integer, Real, String, Array, Object };

  Json(Type type, int64_t integer);

  Type type = Type::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

struct Json::Member {
  std::string name;
  Json value;
};

}  // namespace pelmora
