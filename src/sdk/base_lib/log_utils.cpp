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
      pelmora::Log::Error("{}", line());
    } else {
      pelmora::Log::Debug("{}", line());
    }
  });
}

}  // namespace

std::string LogUtils::Color(std::string_view text, pelmora::Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a), text);
}

void LogUtils::Log(std::string text) {
  BaseLogAction(false, [text = std::move(text)] { return text; });
}
void LogUtils::Log(std::string text, pelmora::Color color) {
  BaseLogAction(false, [text = std::move(text), color] { return Color(text, color); });
}
void LogUtils::Log(std::string text, Json value) {
  BaseLogAction(false, [text = std::move(text), value = std::move(value)] {
    return text + "\n" + JsonUtils::ToJson(value, true);
  });
}
void LogUtils::Log(std::string text, Json value, pelmora::Color color) {
  BaseLogAction(false, [text = std::move(text), value = std::move(value), color] {
    return Color(text, color) + "\n" + JsonUtils::ToJson(value, true);
  });
}
void LogUtils::LogError(std::string text) {
  BaseLogAction(true, [text = std::move(text)] { return text; });
}
void LogUtils::LogError(std::string text, pelmora::Color color) {
  BaseLogAction(true, [text = std::move(text), color] { return Color(text, color); });
}
void LogUtils::LogError(std::string text, Json value) {
  BaseLogAction(true, [text = std::move(text), value = std::move(value)] {
    return text + "\n" + JsonUtils::ToJson(value, true);
  });
}
void LogUtils::LogError(std::string text, Json value, pelmora::Color color) {
  BaseLogAction(true, [text = std::move(text), value = std::move(value), color] {
    return Color(text, color) + "\n" + JsonUtils::ToJson(value, true);
  });
}

}  // namespace pelmora::sdk
