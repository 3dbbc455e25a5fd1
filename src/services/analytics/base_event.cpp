/*
 * Builds an event's sender details from fixed application facts and two functions registered for
 * the run.
 */
#include "services/analytics/base_event.h"

#include "engine/system/run_records.h"
#include "services/config/config.h"

namespace pelmora {
namespace {

BaseEvent::Sender& TheSender() { return RunRecords::Of<BaseEvent::Sender>(); }

// An unset function gives empty text, so events can be built before SetSender is called.
std::string Ask(std::string (*answer)()) { return answer ? answer() : std::string(); }

}  // namespace

void BaseEvent::SetSender(Sender sender) { TheSender() = sender; }

BaseEvent BaseEvent::ForThisPlayer() {
  return {.idUser = Ask(TheSender().idUser),
          .idGame = std::string(Config::package_name),
          .version = std::string(Config::versionName),
          .country = Ask(TheSender().country)};
}

}  // namespace pelmora
