#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace pelmora {

// The game's log, safe on any thread. Progress belongs at debug level, so that a normal run is quiet.
// "<color=#RRGGBB>" tags become terminal colours. Never log a credential.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, fmt::make_format_args(args...));
  }
  // An error that would otherwise repeat every frame, such as a missing asset.
  static void ErrorOnce(const std::string& line);

  static void SetVerbose(bool verbose);
  // Hands every line, of any level, to `observer` as well.
  static void SetObserver(std::function<void(Level, std::string_view)> observer);

 private:
  static void Format(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace pelmora
