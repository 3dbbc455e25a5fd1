// Tallies of what the player owns and has reached, kept apart from the saves so that they outlive a kill and a wipe,
// and the check that a restart finds the game wholly at one of them.
#include "drive/counts.h"
#include "drive/player.h"
#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace pelmora::drive {
namespace {

std::filesystem::path TallyFile(const std::string& name) {
  const std::optional<std::filesystem::path> file = Files::Inside(ScratchFolder() / "tallies", name);
  if (!file) Fail("a tally needs a plain name, not \"{}\"", name);
  return *file;
}

// One "name count" a line.
std::string Write(const Counts& counts) {
  std::string text;
  for (const auto& [name, count] : counts) text += fmt::format("{} {}\n", name, count);
  return text;
}

Counts ReadTally(const std::string& name) {
  const std::optional<std::string> text = Files::Read(TallyFile(name));
  if (!text) Fail("there is no tally \"{}\"", name);
  Counts counts;
  for (const std::string& line : Split(*text, '\n')) {
    const size_t blank = line.rfind(' ');
    if (blank == std::string::npos) continue;
    counts[line.substr(0, blank)] = std::stoi(line.substr(blank + 1));
  }
  return counts;
}

void Tally(Player&, Arguments& arguments) {
  const std::string name = arguments.Word();
  if (!Files::Write(TallyFile(name), Write(TakeProgress()))) Fail("cannot keep the tally \"{}\"", name);
}

// `tallied NAME…`: every count is as in one of the tallies, and none is below zero.
Finding IsTallied(Arguments& arguments) {
  std::vector<std::pair<std::string, Counts>> tallies;
  while (!arguments.IsEmpty()) {
    std::string name = arguments.Word();
    Counts kept = ReadTally(name);
    tallies.emplace_back(std::move(name), std::move(kept));
  }
  if (tallies.empty()) Fail("tallied takes the names of one or more tallies");
  const Counts now = TakeProgress();
  for (const auto& [name, count] : now) {
    if (count < 0) return {false, fmt::format("the count of {} is {}", name, count)};
  }
  std::vector<std::string> differences;
  for (const auto& [name, kept] : tallies) {
    if (kept == now) return {true, "as in " + name};
    differences.push_back(fmt::format("from {}: {}", name, DescribeChange(kept, now)));
  }
  return {false, Join(differences, "; ")};
}

const Word<Command> kTally("tally", {Tally});
const Word<Condition> kTallied("tallied", {IsTallied});

}  // namespace
}  // namespace pelmora::drive
