#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>

#include "engine/core/signal.h"
#include "foundation/profile/stored.h"
#include "online/game_server/messages.h"

namespace pelmora {

struct EventStreamData {
  std::string Event_Name;
  std::map<std::string, Json> Data;

  PELMORA_RECORD(Event_Name, Data)
};

// NOLINTBEGIN(readability-identifier-naming): the game server's established names, listed in docs/glossary.md.
// The game-server client's counters of data changes, its queue of private data fields and its cache of event
// records, kept in the preferences. Uploading and merging them is not done yet.
class UserDataServices : public Object {
 public:
  static constexpr std::string_view PRIVATE_DATAQUEUE_NEW = "PRIVATE_DATAQUEUE_V1";
  static constexpr std::string_view EVENT_STREAM_CACHED = "EVENT_STREAM_CACHED";

  static UserDataServices& Instance();

  // Why the data was last changed, for the run. Nothing reads it yet.
  static const std::string& ReasonUpdateData();
  static void SetReasonUpdateData(std::string reason);

  // The kinds of number and text that a data field may hold. C++ has no decimal type, so whole numbers are the
  // integers of every size and sign; a truth value and a character are none.
  static const std::set<std::type_index>& IntegerType();
  static const std::set<std::type_index>& FloatTypes();
  static const std::set<std::type_index>& StringType();
  // Whether the type, or the type that an optional holds, is among them.
  template <class T>
  static bool IsInteger() {
    return IntegerType().contains(typeid(Unwrapped<T>));
  }
  template <class T>
  static bool IsNumericFloat() {
    return FloatTypes().contains(typeid(Unwrapped<T>));
  }

  // The data version that a login sends.
  PELMORA_STORED(int, DataChangeCount, "DATA_CHANGE_COUNT", 0, Versioning::Uncounted);
  PELMORA_STORED(int, DataEventCount, "DATA_EVENT_COUNT", 0, Versioning::Uncounted);

  // Each is read from the preferences on first use and kept for the run.
  static std::map<std::string, EventStreamData>& Event_queue();
  static std::map<std::string, DataField>& PrivateDataQueueNew();

  void Init();
  // Writes the queue when it has changed since it was last written.
  void SaveCachedData();
  void MarkPrivateChanged() { private_change = true; }

  // The game server is never handed the player's private data, so there is nothing to upload or merge.
  void AllowUpload(bool /*allow*/, const std::string& /*location*/) {}
  void ClearPrivateQueue(const std::string& /*location*/) {}
  void HandleDataChanged(const std::string& /*msg*/, const std::map<std::string, Json>& /*Data*/,
                         const std::vector<std::string>& /*ListKey*/, int /*DataVersion*/,
                         const std::string& /*localtion*/) {}
  void UploadPrivateData() {}
  void HandlePrivateData(const std::map<std::string, Json>& /*Data*/, const std::vector<std::string>& /*ListKey*/,
                         int /*DataVersion*/, const std::string& /*localtion*/) {}
  static bool NonternetConnection();

  Signal<> OnDataChange;
  Signal<> OnStreamEventChange;

 private:
  template <class T>
  struct Unwrap {
    using Type = T;
  };
  template <class T>
  struct Unwrap<std::optional<T>> {
    using Type = T;
  };
  template <class T>
  using Unwrapped = typename Unwrap<T>::Type;

  bool private_change = true;
  [[maybe_unused]] bool allowUpload = false;
};
// NOLINTEND(readability-identifier-naming)

// A front for log lines that are switched off.
class DebugManager {
 public:
  static void Log(std::string_view /*tag*/, std::string_view /*message*/) {}
  static void Log(std::string_view /*message*/) {}
  static void LogError(std::string_view /*message*/) {}
};

}  // namespace pelmora
