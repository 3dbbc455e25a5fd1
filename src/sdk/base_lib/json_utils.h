#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/storage/files.h"
#include "engine/time/routine.h"

namespace pelmora::sdk {

class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace json_detail {

// "text", "a number", "an object"…
inline std::string_view KindOf(const Json& json) {
  if (json.IsNull()) return "null";
  if (json.IsBool()) return "a truth value";
  if (json.IsNumber()) return "a number";
  if (json.IsString()) return "text";
  return json.IsArray() ? "a list" : "an object";
}

// A member, item or value that does not read as its field's type: its path, such as "beforeSceneLoad[2].MethodName"
// ("" for the value itself), and what it holds.
struct WrongMember {
  std::string path;
  std::string_view kind;

  // The same member seen from the value that holds it under `step`, a name or "[index]".
  WrongMember Under(std::string_view step) && {
    const bool isJoined = path.empty() || path.front() == '[';
    path = isJoined ? std::string(step) + path : fmt::format("{}.{}", step, path);
    return std::move(*this);
  }
};

// The first such member, in field order; none when every one reads. A null member counts as absent.
template <class T>
std::optional<WrongMember> FirstWrongMember(const Json& json);

// Visits a record's fields, which it is handed by value: what it finds goes to `wrong`, outside it.
struct MemberChecker {
  template <class... Fields>
  void operator()(std::string_view names, const Fields&... fields) {
    (Check(record_detail::TakeName(names), fields), ...);
  }

  template <class T>
  void Check(std::string_view name, const T&) {
    if (wrong || !json.Has(name) || json[name].IsNull()) return;
    if (std::optional<WrongMember> inner = FirstWrongMember<T>(json[name])) wrong = std::move(*inner).Under(name);
  }

  const Json& json;
  std::optional<WrongMember>& wrong;
};

template <class T>
concept List = !std::same_as<T, std::string> && !record_detail::Map<T> && requires(T list) {
  typename T::value_type;
  list.clear();
};

template <class T>
std::optional<WrongMember> FirstWrongMember(const Json& json) {
  if constexpr (record_detail::Record<T>) {
    if (!json.IsObject()) return WrongMember{"", KindOf(json)};
    std::optional<WrongMember> wrong;
    const T blank{};
    blank.VisitFields(MemberChecker{json, wrong});
    return wrong;
  } else if constexpr (List<T>) {
    if (!json.IsArray()) return WrongMember{"", KindOf(json)};
    for (size_t i = 0; i < json.Items().size(); ++i) {
      if (std::optional<WrongMember> inner = FirstWrongMember<typename T::value_type>(json.Items()[i])) {
        return std::move(*inner).Under(fmt::format("[{}]", i));
      }
    }
    return std::nullopt;
  } else {
    T value{};
    if (!pelmora::FromJson(json, value)) return WrongMember{"", KindOf(json)};
    return std::nullopt;
  }
}

}  // namespace json_detail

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

  // Throws `JsonReadError` when the text is not JSON, or not JSON of the type's shape; for a record, also when a
  // member, at any depth, is of another type than its field, naming that member.
  template <class T>
  static T FromJson(std::string_view json) {
    const std::optional<Json> parsed = Json::Parse(json);
    if (!parsed) throw JsonReadError("The text is not JSON");
    T value{};
    if (!pelmora::FromJson(*parsed, value)) throw JsonReadError("The JSON does not read as the type asked for");
    if constexpr (record_detail::Record<T>) {
      if (const std::optional<json_detail::WrongMember> wrong = json_detail::FirstWrongMember<T>(*parsed)) {
        throw JsonReadError(fmt::format("the member {} is of the wrong type: it holds {}", wrong->path, wrong->kind));
      }
    }
    return value;
  }

  // The same for a shipped file, whose name an error then carries.
  template <class T>
  static T FromJsonFile(std::string_view json, std::string_view fileName) {
    try {
      return FromJson<T>(json);
    } catch (const JsonReadError& error) {
      throw JsonReadError(fmt::format("{}: {}", fileName, error.what()));
    }
  }

  template <class T>
  static std::future<std::string> ToJsonAsync(T body, bool isPretty = false) {
    return std::async(std::launch::async, [body = std::move(body), isPretty] { return ToJson(body, isPretty); });
  }
  template <class T>
  static std::future<T> FromJsonAsync(std::string json) {
    return std::async(std::launch::async, [json = std::move(json)] { return FromJson<T>(json); });
  }

  // For the routine runner: reads the file on a worker while showing progress for at least half a second, rising by
  // twice the frame's time up to 0.95; then reports 1 and the result. A file that cannot be read ends the routine
  // without `onComplete`.
  template <class T>
  static Routine DeserializeFakeAsync(std::string path, std::function<void(float)> onProgress,
                                      std::function<void(T)> onComplete) {
    constexpr double kShortestShow = 0.5;
    constexpr float kMostBeforeDone = 0.95f;
    std::future<T> reading = std::async(std::launch::async, [path] {
      const std::optional<std::string> text = Files::Read(path);
      if (!text) throw JsonReadError("The file cannot be read");
      return FromJson<T>(*text);
    });
    const auto isDone = [&reading] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    double elapsed = 0;
    do {
      if (onProgress) onProgress(isDone() ? 1 : std::min(kMostBeforeDone, static_cast<float>(2 * elapsed)));
      co_await NextFrame();
      elapsed += FrameTime::Delta();
    } while (elapsed < kShortestShow && !isDone());
    if (onProgress) onProgress(1);
    T value;
    try {
      value = reading.get();
    } catch (const std::exception& failure) {
      Log::Error("DeserializeFakeAsync failed: {}", failure.what());
      co_return;
    }
    if (onComplete) onComplete(std::move(value));
  }
};

}  // namespace pelmora::sdk
