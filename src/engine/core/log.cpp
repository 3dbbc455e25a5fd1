/*
 * Formats a line once, hands it to the observer if there is one, then writes it to stderr through
 * spdlog. The levelled calls end in `Format`, which holds one mutex across both steps, since the
 * sink has no lock of its own. Colour tags are translated only for the sink; the observer gets
 * them as written.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <charconv>
#include <mutex>
#include <set>

namespace pelmora {
namespace {

struct Output {
  Output() { logger.set_pattern("%^%l%$: %v"); }

  // Recursive, because `ErrorOnce` holds it while its call to `Error` locks it again, as does an
  // observer that logs.
  std::recursive_mutex mutex;
  spdlog::logger logger{"pelmora", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(Log::Level, std::string_view)> observer;
  std::set<std::string> saidOnce;
  bool isTerminal = isatty(STDERR_FILENO) != 0;
};

// Never destroyed: other statics may log while the process ends.
Output& TheOutput() {
  static auto* const output = new Output;
  return *output;
}

// On a terminal the digits FF8000 become the escape 38;2;255;128;0; elsewhere the tags are dropped
// and the text between them kept. An opening tag with no closing bracket, or with too few
// characters before it, is printed as it stands.
std::string WithTerminalColours(std::string_view text, bool isTerminal) {
  constexpr std::string_view kOpen = "<color=#";
  constexpr std::string_view kClose = "</color>";
  constexpr size_t kDigits = 6;
  std::string line;
  while (!text.empty()) {
    const size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    if (end != std::string_view::npos && end >= kOpen.size() + kDigits) {
      unsigned rgb = 0;
      std::from_chars(&text[kOpen.size()], &text[kOpen.size() + kDigits], rgb, 16);
      if (isTerminal) line += fmt::format("\033[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
      text.remove_prefix(end + 1);
    } else if (text.starts_with(kClose)) {
      if (isTerminal) line += "\033[0m";
      text.remove_prefix(kClose.size());
    } else {
      line += text.front();
      text.remove_prefix(1);
    }
  }
  return line;
}

}  // namespace

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  const spdlog::level::level_enum severity = kLevels.at(static_cast<size_t>(level));
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  // An observer also gets lines below the logger's level, so formatting is skipped only without
  // one.
  if (!output.observer && !output.logger.should_log(severity)) return;
  const std::string line = fmt::vformat(format, args);
  if (output.observer) output.observer(level, line);
  output.logger.log(severity, WithTerminalColours(line, output.isTerminal));
}

void Log::ErrorOnce(const std::string& line) {
  const std::scoped_lock lock(TheOutput().mutex);
  if (TheOutput().saidOnce.insert(line).second) Error("{}", line);
}

void Log::SetVerbose(bool verbose) {
  TheOutput().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

void Log::SetObserver(std::function<void(Level, std::string_view)> observer) {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().observer = std::move(observer);
}

}  // namespace pelmora
