/*
 * Builds log lines and writes them on the main thread. The logging overloads all meet in `Write`,
 * which packs the text, the optional value and the optional colour into a function;
 * `BaseLogAction` carries that function to the main thread, calls it there and picks the error or
 * debug level.
 */
#include "sdk/base_lib/log_utils.h"

#include <cmath>

#include "engine/core/log.h"
#include "sdk/base_lib/json_utils.h"
#include "sdk/base_lib/thread_utils.h"

namespace pelmora::sdk {
namespace {

void BaseLogAction(bool isError, std::function<std::string()> line) {
  ThreadUtils::RunOnMainThread([isError, line = std::move(line)] {
    if (isError) {
      // The line goes in as an argument, not as the format, because JSON text is full of braces
      // that would be read as placeholders.
      pelmora::Log::Error("{}", line());
    } else {
      pelmora::Log::Debug("{}", line());
    }
  });
}

}  // namespace

std::string LogUtils::Color(std::string_view text, pelmora::Color color) {
  // Clamped first, so that a channel always gives two digits: 1.2 would otherwise become 306, or
  // 132 in hexadecimal. `ColorDefine::Brown` (0.52, 0.24, 0.13, 1) gives 853D21FF.
  const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a), text);
}

void LogUtils::Log(std::string text) { Write(false, std::move(text), {}, {}); }
void LogUtils::Log(std::string text, pelmora::Color color) { Write(false, std::move(text), {}, color); }
void LogUtils::Log(std::string text, Json value) { Write(false, std::move(text), std::move(value), {}); }
void LogUtils::Log(std::string text, Json value, pelmora::Color color) {
  Write(false, std::move(text), std::move(value), color);
}
void LogUtils::LogError(std::string text) { Write(true, std::move(text), {}, {}); }
void LogUtils::LogError(std::string text, pelmora::Color color) { Write(true, std::move(text), {}, color); }
void LogUtils::LogError(std::string text, Json value) { Write(true, std::move(text), std::move(value), {}); }
void LogUtils::LogError(std::string text, Json value, pelmora::Color color) {
  Write(true, std::move(text), std::move(value), color);
}

// The line is made when the action runs, so a value is written as it is then.
void LogUtils::Write(bool isError, std::string text, std::optional<Json> value, std::optional<pelmora::Color> color) {
  BaseLogAction(isError, [text = std::move(text), value = std::move(value), color] {
    std::string line = color ? Color(text, *color) : text;
    // Added after the colour is applied, so the JSON stands on its own lines outside the colour
    // tag.
    if (value) line += "\n" + JsonUtils::ToJson(*value, true);
    return line;
  });
}

}  // namespace pelmora::sdk
