// `expect` and `until`, and the conditions that the engine alone can judge.
#include "drive/player.h"
#include "drive/stage.h"
#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"

namespace pelmora::drive {
namespace {

// Looks up a condition by its word and has the player wait until it holds, failing with the last
// finding's own account when time runs out. `expect` and `until` share this path and differ only
// in the seconds they pass, 0 against kPatience. Each check reads its own arguments and returns a
// verdict with a text on what it found.
void Await(Player& player, Arguments& arguments, double seconds) {
  const Condition& condition = Word<Condition>::Read(arguments);
  // A check uses up the words it reads, so every retry starts again from this copy: for `until
  // text Title Go` it holds "Title Go".
  const Arguments start = arguments;
  Finding finding;
  const auto holds = [&] {
    arguments = start;
    finding = condition.check(arguments);
    return finding.holds;
  };
  if (!player.WaitUntil(holds, seconds)) Fail("{}", finding.actual);
}

Finding IsScene(Arguments& arguments) {
  return {Scenes::Current() == arguments.Word(), fmt::format("the scene is \"{}\"", Scenes::Current())};
}

Finding IsVisible(Arguments& arguments) {
  std::string reason = "no active node has that name";
  for (const Node* node : FindNodes(arguments.Rest())) {
    const std::optional<std::string> whyHidden = WhyHidden(*node);
    if (!whyHidden) return {true, node->Path() + " is visible"};
    // With several hidden nodes of the name, the last one's reason is reported.
    reason = *whyHidden;
  }
  return {false, reason};
}

// Also holds when no active node has the name.
Finding IsHidden(Arguments& arguments) {
  const Finding visible = IsVisible(arguments);
  return {!visible.holds, visible.actual};
}

Finding HasText(Arguments& arguments) {
  const std::vector<Node*> nodes = FindNodes(arguments.Word());
  const std::string wanted = arguments.Rest();
  std::vector<std::string> texts;
  for (const Node* node : nodes) {
    // A script line cannot hold a line break, so it is matched as a backslash and an n.
    if (const std::optional<std::string> text = TextOf(*node)) texts.push_back(ReplaceAll(*text, "\n", "\\n"));
  }
  if (texts.empty()) return {false, "no active node of that name has a text"};
  // One node whose whole text equals the wanted one is enough.
  return {std::ranges::count(texts, wanted) > 0, fmt::format("the text is \"{}\"", Join(texts, "\" or \""))};
}

std::string DescribePref(const std::string& key) {
  const std::optional<std::string> value = Prefs::Describe(key);
  return value ? fmt::format("{} is \"{}\"", key, *value) : key + " is absent";
}

Finding HasPref(Arguments& arguments) {
  const std::string key = arguments.Word();
  // An absent key equals no text, not even an empty one.
  return {Prefs::Describe(key) == arguments.Rest(), DescribePref(key)};
}

Finding LacksPref(Arguments& arguments) {
  const std::string key = arguments.Word();
  return {!Prefs::Has(key), DescribePref(key)};
}

void Expect(Player& player, Arguments& arguments) { Await(player, arguments, 0); }
void AwaitPatiently(Player& player, Arguments& arguments) { Await(player, arguments, kPatience); }

const Word<Command> kExpect("expect", {Expect});
const Word<Command> kUntil("until", {AwaitPatiently});

const Word<Condition> kScene("scene", {IsScene});
const Word<Condition> kVisible("visible", {IsVisible});
const Word<Condition> kHidden("hidden", {IsHidden});
const Word<Condition> kText("text", {HasText});
const Word<Condition> kPref("pref", {HasPref});
const Word<Condition> kAbsent("absent", {LacksPref});

}  // namespace
}  // namespace pelmora::drive
