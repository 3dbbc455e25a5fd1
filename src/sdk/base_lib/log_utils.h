#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/type_name.h"
#include "engine/data/json.h"
#include "engine/data/record.h"

namespace pelmora::sdk {

// The SDK's named colours.
struct ColorDefine {
  static constexpr Color Brown{0.52f, 0.24f, 0.13f, 1};
  static constexpr Color Lima{0.506f, 0.69f, 0.118f, 1};
  static constexpr Color Emerald{0.275f, 0.8f, 0.384f, 1};
  static constexpr Color Purple{0.384f, 0.275f, 0.8f, 1};
  static constexpr Color HoiDo{0.945f, 0.224f, 0.239f, 1};
  static constexpr Color KhaDo{0.961f, 0.098f, 0.118f, 1};
  static constexpr Color DoDen{0.333f, 0, 0.008f, 1};
};

// The SDK's log. Every line is written on the main thread: at once there once the queue runner exists, otherwise when
// the runner reaches it. A value is written as indented JSON in its state at that moment.
class LogUtils {
 public:
  static void Log(std::string text);
  static void Log(std::string text, Color color);
  static void Log(std::string text, Json value);
  static void Log(std::string text, Json value, Color color);
  static void LogError(std::string text);
  static void LogError(std::string text, Color color);
  static void LogError(std::string text, Json value);
  static void LogError(std::string text, Json value, Color color);

  // A record, under the full name of its type.
  template <class T>
    requires(!std::convertible_to<T, std::string>)
  static void Log(const T& value) {
    Log(TypeName(typeid(T)), pelmora::ToJson(value));
  }
  template <class T>
    requires(!std::convertible_to<T, std::string>)
  static void Log(const T& value, pelmora::Color color) {
    Log(TypeName(typeid(T)), pelmora::ToJson(value), color);
  }
  template <class T>
    requires(!std::convertible_to<T, std::string>)
  static void LogError(const T& value) {
    LogError(TypeName(typeid(T)), pelmora::ToJson(value));
  }
  template <class T>
    requires(!std::convertible_to<T, std::string>)
  static void LogError(const T& value, pelmora::Color color) {
    LogError(TypeName(typeid(T)), pelmora::ToJson(value), color);
  }

  // "<color=#RRGGBBAA>text</color>", with eight upper-case hexadecimal digits.
  static std::string Color(std::string_view text, pelmora::Color color);

 private:
  static void Write(bool isError, std::string text, std::optional<Json> value, std::optional<pelmora::Color> color);
};

}  // namespace pelmora::sdk
