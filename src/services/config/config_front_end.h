#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/callback.h"
#include "engine/data/record.h"
#include "engine/system/run_records.h"
#include "platform/service.h"

namespace pelmora {

// What `RemoteConfigController` and `VRemoteConfig` both do, each over state of its own: fetch the remote
// configuration, and answer typed reads that fall back to the caller's default. For the main thread.
template <class Self>
class ConfigFrontEnd {
 public:
  static void RemoteConfigFirebaseInit();
  // `done` runs when the fetch has ended; the activation that a good fetch starts may still be under way.
  static void FetchData(Action done = {});
  static void FetchDataNow(Action done = {});
  // Learns which keys the active configuration holds. Only those are ever asked for.
  static void ReloadFirebaseKeys();

  static std::string GetStringConfig(std::string_view key, std::string_view defaultValue);
  static bool GetBoolConfig(std::string_view key, bool defaultValue);
  static float GetFloatConfig(std::string_view key, float defaultValue);
  static int GetIntConfig(std::string_view key, int defaultValue);
  // None when the key is unknown or empty, and, with an error logged, when its text is not a `T`.
  template <class T>
  static std::optional<T> GetJsonConfig(std::string_view key) {
    return ReadRecord<T>(key, RemoteText(key));
  }

  // What a configuration keeps for one run.
  struct Run {
    // The backend's title data.
    std::map<std::string, std::string, std::less<>> playfabConfig;
    // Rises for good once this run's values are active, for the game's own configuration only. It may never rise,
    // so wait for it with a time-out.
    bool isFetchDone = false;
    bool isInit = false;
    // The keys that the active configuration holds.
    std::set<std::string, std::less<>> firebaseRemoteKeys;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  // The backend's title data.
  static std::string PlayfabStringConfig(std::string_view key, std::string_view defaultValue);
  static bool PlayfabBoolConfig(std::string_view key, bool defaultValue);
  static float PlayfabFloatConfig(std::string_view key, float defaultValue);
  static int PlayfabIntConfig(std::string_view key, int defaultValue);
  template <class T>
  static std::optional<T> PlayfabJsonConfig(std::string_view key) {
    return ReadRecord<T>(key, PlayfabStringConfig(key, ""));
  }
  template <class T>
  static std::optional<T> GetTornelJsonConfig(std::string_view key) {
    return PlayfabJsonConfig<T>(key);
  }

  // Reads one item of the backend's configuration store. An item that is JSON null calls neither callback.
  template <class T>
  static void GetPlayFabConfig(std::string_view nameConfig, Callback<const T&> success,
                               Callback<const std::string&> error, int indexStore) {
    const auto read = [success, error](const Json& item) {
      T record{};
      if (FromJson(item, record)) return success(record);
      error("The title configuration is not of the expected form");
    };
    GetTitleItem(nameConfig, indexStore, {Owner::Forever(), read}, error);
  }

  // A configuration pushed by the game server is ignored.
  static void OnLoadConfig(const std::map<std::string, std::string>& /*data*/) {}
  static void DebugLog(std::string_view text);

 private:
  static void Fetch(TimeSpan cacheExpiry, const Action& done);
  static void FetchComplete(Outcome fetch);
  static void FetchAndActivateAsync(Outcome fetch, DateTime fetchTime);
  static std::optional<std::string> RemoteText(std::string_view key);
  static void GetTitleItem(std::string_view nameConfig, int index, const Callback<const Json&>& success,
                           const Callback<const std::string&>& error);
  static void LogRejected(const std::type_info& type, std::string_view key, std::string_view why);

  // A record is taken whole or not at all: a member of the wrong kind refuses it, as text that is not JSON does.
  template <class T>
  static std::optional<T> ReadRecord(std::string_view key, const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    T record{};
    if (const std::optional<std::string> fault = ReadWhole(*text, record)) {
      LogRejected(typeid(T), key, *fault);
      return std::nullopt;
    }
    return record;
  }
};

}  // namespace pelmora
