#include "drive/script.h"

#include <fstream>

#include "drive/arguments.h"
#include "engine/core/text.h"

namespace pelmora::drive {
namespace {

constexpr int kDeepestInclude = 16;

// A '#' within a word or within quotes is text.
std::string WithoutComment(std::string_view line) {
  bool isQuoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') isQuoted = !isQuoted;
    const bool startsWord = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
    if (line[i] == '#' && startsWord && !isQuoted) return Trim(line.substr(0, i));
  }
  return Trim(line);
}

}  // namespace

void ScriptReader::Read(std::istream& script, const std::filesystem::path& file, int depth) const {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const std::string command = WithoutComment(line);
    if (command.empty()) continue;
    try {
      if (Arguments arguments(command); arguments.Word() == "include") {
        ReadFile(file.parent_path() / arguments.Rest(), depth + 1);
      } else {
        run(command);
      }
    } catch (const std::exception& failure) {
      Fail("{}:{}: {}\n  {}", file.string(), number, command, failure.what());
    }
    if (depth == 0) answer();
  }
}

void ScriptReader::ReadFile(const std::filesystem::path& file, int depth) const {
  if (depth > kDeepestInclude) Fail("{} includes itself", file.string());
  std::ifstream script(file);
  if (!script || std::filesystem::is_directory(file)) Fail("cannot read {}", file.string());
  Read(script, file, depth);
}

}  // namespace pelmora::drive
