/*
 * Holds the run's event records and private data fields, each loaded from the preferences when
 * first asked for, beside the services object itself. All of it sits in one RunQueues record,
 * reached through RunRecords. Of the two maps only the private fields are written back, by
 * SaveCachedData, and only while the change flag is set.
 */
#include "online/game_server/user_data_services.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/system/run_records.h"
#include "platform/reachability/reachability.h"

namespace pelmora {
namespace {

// Absent text and text that does not parse both give an empty map, so callers need no path for
// failure.
template <class Map>
Map ReadMap(std::string_view key) {
  Map map;
  const std::string text = Prefs::GetString(key);
  if (!text.empty()) {
    if (const std::optional<Json> json = Json::Parse(text)) FromJson(*json, map);
  }
  return map;
}

// Each run reads them from its own saves, and has services of its own.
struct RunQueues {
  std::unique_ptr<std::map<std::string, EventStreamData>> events;
  std::unique_ptr<std::map<std::string, DataField>> privateFields;
  std::string reasonUpdateData;
  std::unique_ptr<UserDataServices> services;
};

// Returns the owning pointer itself, so that the caller can fill it. Null means not loaded yet,
// which differs from a map that was loaded and is empty.
std::unique_ptr<std::map<std::string, EventStreamData>>& EventQueue() { return RunRecords::Of<RunQueues>().events; }

std::unique_ptr<std::map<std::string, DataField>>& PrivateQueue() { return RunRecords::Of<RunQueues>().privateFields; }

}  // namespace

// Made on the first call in a run and owned by that run's record, so the reference should not be
// carried into another run.
UserDataServices& UserDataServices::Instance() {
  std::unique_ptr<UserDataServices>& services = RunRecords::Of<RunQueues>().services;
  if (!services) services = std::make_unique<UserDataServices>();
  return *services;
}

const std::string& UserDataServices::ReasonUpdateData() { return RunRecords::Of<RunQueues>().reasonUpdateData; }

void UserDataServices::SetReasonUpdateData(std::string reason) {
  RunRecords::Of<RunQueues>().reasonUpdateData = std::move(reason);
}

const std::set<std::type_index>& UserDataServices::IntegerType() {
  // Every size and sign, as each names its own type: `long long` is not `int64_t` here, though both have 64 bits.
  static const std::set<std::type_index> types{
      typeid(short), typeid(unsigned short), typeid(int),       typeid(unsigned),
      typeid(long),  typeid(unsigned long),  typeid(long long), typeid(unsigned long long)};
  return types;
}

const std::set<std::type_index>& UserDataServices::FloatTypes() {
  static const std::set<std::type_index> types{typeid(float), typeid(double)};
  return types;
}

const std::set<std::type_index>& UserDataServices::StringType() {
  static const std::set<std::type_index> types{typeid(std::string)};
  return types;
}

std::map<std::string, EventStreamData>& UserDataServices::Event_queue() {
  // An empty map is not null, so a run with nothing saved reads the preferences just once.
  if (!EventQueue()) {
    EventQueue() = std::make_unique<std::map<std::string, EventStreamData>>(
        ReadMap<std::map<std::string, EventStreamData>>(EVENT_STREAM_CACHED));
  }
  return *EventQueue();
}

// Callers may change the map through this reference, but the change is noticed only through
// MarkPrivateChanged; without it SaveCachedData may skip the write.
std::map<std::string, DataField>& UserDataServices::PrivateDataQueueNew() {
  if (!PrivateQueue()) {
    PrivateQueue() = std::make_unique<std::map<std::string, DataField>>(
        ReadMap<std::map<std::string, DataField>>(PRIVATE_DATAQUEUE_NEW));
  }
  return *PrivateQueue();
}

void UserDataServices::Init() {
  // Both handlers are empty until uploads are built.
  OnDataChange.Listen({this, [] {}});
  OnStreamEventChange.Listen({this, [] {}});
}

void UserDataServices::SaveCachedData() {
  // The flag starts out true, so the first call writes even if nothing has changed, loading the
  // queue first if need be.
  if (!private_change) return;
  try {
    Prefs::SetString(PRIVATE_DATAQUEUE_NEW, ToJsonText(PrivateDataQueueNew()));
    // Cleared only after the write has gone through: an exception leaves the flag set, and the
    // next call tries again.
    private_change = false;
  } catch (const std::exception& failure) {
    Log::Error("Save Error {}", failure.what());
  }
}

// True means that there is no connection, the reverse of IsReachable.
bool UserDataServices::NonternetConnection() { return !Reachability::Get().IsReachable(); }

}  // namespace pelmora
