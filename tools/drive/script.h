#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>

namespace pelmora::drive {

// Reads commands a line at a time, drops comments and follows `include` and `repeat`. A failure is thrown on with
// its place.
struct ScriptReader {
  std::function<void(const std::string& command)> run;
  // After each command of the outermost script.
  std::function<void()> answer = [] {};

  // Included files are looked for beside `file`.
  void Read(std::istream& script, const std::filesystem::path& file, int depth = 0) const;
  void ReadFile(const std::filesystem::path& file, int depth = 0) const;
  // Reads the file once for each number, which stands in for every "{n}".
  void Repeat(int first, int last, const std::filesystem::path& file, int depth) const;
};

}  // namespace pelmora::drive
