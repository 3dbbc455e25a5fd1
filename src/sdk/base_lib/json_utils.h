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
