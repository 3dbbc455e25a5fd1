/*
 * Keeps analytics on the device, as lines of JSON appended to one journal file. Events and user
 * properties both go through Append, which first consults the scripted plan, then adds the time
 * and writes. The two requests that take a callback are answered through the script as well. The
 * app instance id lives in the saved state, apart from the journal.
 */
#include "platform/analytics/local/local_analytics.h"

#include <random>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/time/clock.h"

namespace pelmora {
namespace {

// This is 8,388,608 bytes. The size is tested only when the service is constructed, so one long
// run may take the journal past it.
constexpr uintmax_t kJournalLimitBytes = 8 << 20;

std::filesystem::path JournalFile() { return StandIn::Folder() / "analytics.jsonl"; }

// One older journal is kept, so the folder cannot grow for ever.
void SetFullJournalAside() {
  // The error codes keep a missing journal, or a failed rename, from throwing out of the
  // constructor.
  std::error_code missing;
  const uintmax_t size = std::filesystem::file_size(JournalFile(), missing);
  if (missing || size < kJournalLimitBytes) return;
  // The extension is replaced, giving "analytics.old.jsonl"; a journal set aside earlier under
  // that name is overwritten.
  std::filesystem::rename(JournalFile(), JournalFile().replace_extension("old.jsonl"), missing);
}

}  // namespace

LocalAnalytics::LocalAnalytics() : StandIn("analytics", Needs::Nothing) { SetFullJournalAside(); }

void LocalAnalytics::CheckAndFixDependencies(Callback<Outcome> done) { Answer("check", std::move(done)); }

void LocalAnalytics::RequestAppInstanceId(Callback<const std::optional<std::string>&> done) {
  Answer("id", {this, [this, done](Outcome outcome) {
                  done(outcome == Outcome::Ok ? std::optional(AppInstanceId()) : std::nullopt);
                }});
}

// Not drawn from the game's own source, so that asking for it does not change a seeded run.
std::string LocalAnalytics::AppInstanceId() const {
  std::string instanceId = LoadState()["appInstanceId"].AsString();
  if (instanceId.empty()) {
    // Four draws of eight hex digits make an id of 32 characters. It is saved at once, so later
    // calls and runs find the same one.
    std::random_device source;
    instanceId = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
    SaveState(Json::Object({{"appInstanceId", instanceId}}));
  }
  return instanceId;
}

void LocalAnalytics::LogEvent(std::string_view event, const AnalyticsParameters& parameters) {
  Json values = Json::Object();
  for (const AnalyticsParameter& parameter : parameters) {
    values.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
  }
  Append(Json::Object({{"event", event}, {"parameters", values}}));
}

void LocalAnalytics::SetUserProperty(std::string_view property, std::string_view value) {
  Append(Json::Object({{"property", property}, {"value", value}}));
}

void LocalAnalytics::Append(Json entry) {
  const Plan plan = TakePlan("log");
  // A scripted failure throws even while collection is off, because this test comes first. A
  // silent plan drops the entry without telling the caller.
  if (plan.outcome != Outcome::Ok) throw std::runtime_error("the analytics service refused the entry");
  if (!isCollecting || plan.isSilent) return;
  Files::Append(JournalFile(), entry.Set("time", Clock::UtcNow().ToIso()).Dump() + "\n");
}

std::vector<Json> LocalAnalytics::ReadJournal() {
  std::vector<Json> entries;
  // A missing journal reads as empty text and gives no entries. Pieces that do not parse are
  // skipped, and the journal that was set aside is not read.
  for (const std::string& line : Split(Files::Read(JournalFile()).value_or(""), '\n')) {
    if (std::optional<Json> entry = Json::Parse(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace pelmora
