#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/arguments.h"

namespace pelmora::drive {

class Player;

// The first word of a line.
struct Command {
  static constexpr std::string_view kKind = "command";

  std::function<void(Player&, Arguments&)> run;
  // Given again to each later process, before its `start`.
  bool isLasting = false;
};

struct Finding {
  bool holds = false;
  // What was found instead, for the failure's message.
  std::string actual;
};

// The word after `expect` and `until`.
struct Condition {
  static constexpr std::string_view kKind = "condition";

  std::function<Finding(Arguments&)> check;
};

// The word after `print`.
struct Printout {
  static constexpr std::string_view kKind = "printout";

  std::function<void(Arguments&)> print;
};

// Teaches the driver a word. Any file under tools/drive may define one: `const Word<Command> kWin("win", {Win});`.
template <class Meaning>
class Word {
 public:
  Word(std::string name, Meaning meaning) { All().emplace(std::move(name), std::move(meaning)); }

  // Takes the next word of the arguments, and fails with a list of the known ones if it is none of them.
  static const Meaning& Read(Arguments& arguments) {
    const std::string name = arguments.Word();
    if (const auto found = All().find(name); found != All().end()) return found->second;
    std::string known;
    for (const auto& entry : All()) known += " " + entry.first;
    Fail("there is no {} \"{}\"; there are:{}", Meaning::kKind, name, known);
  }

 private:
  static std::map<std::string, Meaning>& All() {
    static std::map<std::string, Meaning> all;
    return all;
  }
};

}  // namespace pelmora::drive
