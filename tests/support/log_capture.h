#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pelmora {

// Collects every log line of at least the given level, from any thread, for as long as it lives.
class LogCapture {
 public:
  explicit LogCapture(Log::Level least = Log::Level::Debug) {
    Log::SetObserver([this, least](Log::Level level, std::string_view line) {
      if (level < least) return;
      const std::scoped_lock lock(mutex);
      lines.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetObserver({}); }

  std::vector<std::string> Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
  }
  // How many lines hold this text.
  int Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        Lines(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
  bool Has(std::string_view text) const { return Count(text) > 0; }

 private:
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

}  // namespace pelmora
