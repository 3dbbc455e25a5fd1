#pragma once

#include <future>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "engine/data/record.h"

namespace pelmora::sdk {

class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// JSON with the SDK's shared rules: null members are left out when writing, and members that the type lacks are
// ignored when reading.
class JsonUtils {
 public:
  template <class T>
  static std::string ToJson(const T& body, bool isPretty = false) {
    if constexpr (std::same_as<T, Json>) {
      return body.WithoutNullMembers().Dump(isPretty);
    } else {
      return pelmora::ToJson(body).WithoutNullMembers().Dump(isPretty);
    }
  }

  // Throws `JsonReadError` when the text is not JSON, or not JSON of the type's shape.
  template <class T>
  static T FromJson(std::string_view json) {
    const std::optional<Json> parsed = Json::Parse(json);
    if (!parsed) throw JsonReadError("The text is not JSON");
    T value{};
    if (!pelmora::FromJson(*parsed, value)) throw JsonReadError("The JSON does not read as the type asked for");
    return value;
  }

  template <class T>
  static std::future<std::string> ToJsonAsync(T body, bool isPretty = false) {
    return std::async(std::launch::async, [body = std::move(body), isPretty] { return ToJson(body, isPretty); });
  }
  template <class T>
  static std::future<T> FromJsonAsync(std::string json) {
    return std::async(std::launch::async, [json = std::move(json)] { return FromJson<T>(json); });
  }
};

}  // namespace pelmora::sdk
