// Words that script the stand-ins for the outside services, and read what the game has told them.
#include "drive/vocabulary.h"
#include "platform/analytics/local/local_analytics.h"
#include "platform/mediation/local/local_mediation.h"
#include "platform/stand_in.h"

namespace pelmora::drive {
namespace {

// The first word is the target and the others are its outcomes, handed over together in the order
// given. With none, the list is empty.
void ScriptService(Player&, Arguments& arguments) {
  const std::string target = arguments.Word();
  StandIn::Words outcomes;
  while (!arguments.IsEmpty()) outcomes.push_back(arguments.Word());
  StandIn::Script(target, outcomes);
}

// The value is the rest of the line as one item, so it may hold blanks: `config greeting good day`
// scripts serve, greeting and "good day", where ScriptService would split the last into two.
void ServeConfig(Player&, Arguments& arguments) {
  const std::string key = arguments.Word();
  StandIn::Script("config", {"serve", key, arguments.Rest()});
}

// The journal is read afresh at each call, and one entry with exactly this name is enough.
Finding HasEvent(Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto isNamed = [&name](const Json& entry) { return entry["event"].AsString() == name; };
  return {std::ranges::any_of(LocalAnalytics::ReadJournal(), isNamed), "no such event is in the journal"};
}

void PrintEvents(Arguments&) {
  for (const Json& entry : LocalAnalytics::ReadJournal()) fmt::print("{}\n", entry.Dump());
}

void PrintConsent(Arguments&) {
  // Consent can be read back only from the local class, so any other mediation makes the cast null
  // and the command fail.
  const auto* const mediation = dynamic_cast<const LocalMediation*>(&Mediation::Get());
  if (!mediation) Fail("the adverts are not the local stand-in's");
  const std::optional<bool> told = mediation->ToldConsent();
  // An empty value means that consent was never passed on, which is kept distinct from a refusal.
  fmt::print("consent {}\n", !told ? "untold" : *told ? "yes" : "no");
}

const Word<Command> kService("service", {.run = ScriptService, .isLasting = true});
const Word<Command> kConfig("config", {.run = ServeConfig, .isLasting = true});
const Word<Condition> kEvent("event", {HasEvent});
const Word<Printout> kEvents("events", {PrintEvents});
const Word<Printout> kConsent("consent", {PrintConsent});

}  // namespace
}  // namespace pelmora::drive
