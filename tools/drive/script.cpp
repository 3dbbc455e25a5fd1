/*
 * Turns a script into calls of `run`, one for each line that holds a command. `include` and
 * `repeat` are handled here and never reach `run`; they read further files with the depth raised
 * by one. Each level adds its own place to a failure on the way out, so the message leads from the
 * outermost line to the one that failed.
 */
#include "drive/script.h"

#include <fstream>

#include "drive/arguments.h"
#include "engine/core/text.h"

namespace pelmora::drive {
namespace {

// Depth 16 is still read and 17 fails, which stops files that include each other before the stack
// or the open files run out.
constexpr int kDeepestInclude = 16;

// A '#' within a word or within quotes is text.
std::string WithoutComment(std::string_view line) {
  // From `tap "a #1" # go` this leaves `tap "a #1"`: the first mark stands within quotes, the
  // second starts a word outside them. The mark in `row#2` stays, as it follows a letter.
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
  // Empty lines and comments are counted too, so that the number in a failure matches the file.
  for (int number = 1; std::getline(script, line); ++number) {
    const std::string command = WithoutComment(line);
    if (command.empty()) continue;
    try {
      Arguments arguments(command);
      const std::string word = arguments.Word();
      if (word == "include") {
        ReadFile(file.parent_path() / arguments.Rest(), depth + 1);
      } else if (word == "repeat") {
        const int first = arguments.Integer();
        const int last = arguments.Integer();
        Repeat(first, last, file.parent_path() / arguments.Rest(), depth + 1);
      } else {
        run(command);
      }
    } catch (const std::exception& failure) {
      Fail("{}:{}: {}\n  {}", file.string(), number, command, failure.what());
    }
    // An `include` or `repeat` is answered once, when all of its files are done. Lines without a
    // command get no answer.
    if (depth == 0) answer();
  }
}

void ScriptReader::Repeat(int first, int last, const std::filesystem::path& file, int depth) const {
  for (int number = first; number <= last; ++number) {
    // The number is filled in as each command is run. In nested repeats the inner number is put in
    // first, so the outer one finds no "{n}" left to replace. A range such as 3 to 2 runs nothing.
    const auto runFilled = [&](const std::string& command) { run(ReplaceAll(command, "{n}", std::to_string(number))); };
    try {
      ScriptReader{.run = runFilled}.ReadFile(file, depth);
    } catch (const std::exception& failure) {
      Fail("with n = {}: {}", number, failure.what());
    }
  }
}

void ScriptReader::ReadFile(const std::filesystem::path& file, int depth) const {
  if (depth > kDeepestInclude) Fail("{} includes itself", file.string());
  std::ifstream script(file);
  // On some platforms a folder opens as a stream without an error and would pass for an empty
  // script.
  if (!script || std::filesystem::is_directory(file)) Fail("cannot read {}", file.string());
  Read(script, file, depth);
}

}  // namespace pelmora::drive
