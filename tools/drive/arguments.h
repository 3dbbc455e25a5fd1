#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmora::drive {

// Ends the command, and with it the script.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
  throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

// The words of a command, taken one by one. Double quotes keep blanks within a word. Asking for what is not there
// fails.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest.empty(); }
  bool StartsWithNumber() const;

  std::string Word();
  double Number();
  int Integer();
  int64_t LongInteger();
  // "on" or "off".
  bool Switch();
  // All that is left, as it was written, but for quotes around the whole. May be empty.
  std::string Rest();
  void ExpectEnd() const;

 private:
  std::string rest;
};

}  // namespace pelmora::drive
