/*
 * Fetches the remote configuration, activates it and answers typed lookups by key, falling back to
 * the caller's default. A fetch passes through Fetch, FetchComplete and FetchAndActivateAsync, and
 * ReloadFirebaseKeys then refreshes the set of known keys that RemoteText checks before it reads a
 * value. The Playfab lookups read a separate table, and GetTitleItem asks the title catalogue
 * directly.
 */
#include "services/config/config_front_end.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "foundation/localisation/color_define.h"
#include "foundation/util/debug_tool.h"
#include "platform/remote_config/remote_config.h"
#include "platform/title_catalogue/title_catalogue.h"
#include "services/config/config.h"
#include "services/config/remote_config_controller.h"

namespace pelmora {
namespace {

// The cache expiry that FetchData passes; FetchDataNow passes a default TimeSpan instead.
constexpr double kCacheHours = 6;

// Selects at compile time what only RemoteConfigController does: setting isFetchDone and listing
// the remote keys in the log.
template <class Self>
constexpr bool kIsGameConfig = std::same_as<Self, RemoteConfigController>;

std::string Purple(std::string_view text) { return DebugTool::Color(text, ColorDefine::Purple); }

// Case and surrounding spaces do not matter, so " TRUE " is on. A word in neither list, such as
// "2", gives no value, which lets ParseOr apply the default.
std::optional<bool> ParseSwitch(std::string_view text) {
  constexpr std::string_view kOn[] = {"1", "true", "t", "yes", "y", "on"};
  constexpr std::string_view kOff[] = {"0", "false", "f", "no", "n", "off"};
  const std::string word = ToLower(Trim(text));
  if (std::ranges::count(kOn, word) > 0) return true;
  if (std::ranges::count(kOff, word) > 0) return false;
  return std::nullopt;
}

// In every language, commas in the whole part only group thousands.
std::optional<float> ParseGroupedFloat(std::string_view text) {
  // For "1,234.5" the whole part ends at 5, so "1,234" becomes "1234" and ".5" is put back, giving
  // "1234.5". In "12,000" nothing is found, and min turns npos into the full length.
  const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
  return ParseFloat(ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd)));
}

template <class T>
T ParseOr(std::string_view key, const std::optional<std::string>& text, std::optional<T> (*parse)(std::string_view),
          T defaultValue) {
  // An absent value takes the default silently; only an unreadable one is logged, by its key and
  // without its text.
  if (!text) return defaultValue;
  const std::optional<T> value = parse(*text);
  if (!value) Log::Debug("The remote value of {} is unreadable, so its default holds", key);
  return value.value_or(defaultValue);
}

void LogFetchEnd(Outcome fetch) {
  switch (fetch) {
    case Outcome::Cancel: return Log::Debug("Fetch canceled.");
    case Outcome::Error: return Log::Debug("Fetch encountered an error.");
    case Outcome::Ok: return Log::Debug("Fetch completed successfully!");
  }
}

}  // namespace

template <class Self>
void ConfigFrontEnd<Self>::RemoteConfigFirebaseInit() {
  // The exchange returns the old flag, so the message appears only on the first call.
  if (!std::exchange(ThisRun().isInit, true)) DebugLog("RemoteConfig configured and ready!");
}

template <class Self>
void ConfigFrontEnd<Self>::FetchData(Action done) {
  DebugLog("Fetching data...");
  Fetch(TimeSpan::FromHours(kCacheHours), done);
}

template <class Self>
void ConfigFrontEnd<Self>::FetchDataNow(Action done) {
  DebugLog("Fetching data Now...");
  Fetch(TimeSpan(), done);
}

template <class Self>
void ConfigFrontEnd<Self>::Fetch(TimeSpan cacheExpiry, const Action& done) {
  // Copies `done`, since the reference may be gone when the fetch ends. It is called after
  // success, error and cancellation alike, and does not wait for the activation's callback, so it
  // means that the fetch has ended and not that new values can be read.
  const auto complete = [done](Outcome fetch) {
    FetchComplete(fetch);
    done();
  };
  RemoteConfig::Get().Fetch(cacheExpiry, {Owner::Forever(), complete});
}

template <class Self>
void ConfigFrontEnd<Self>::FetchComplete(Outcome fetch) {
  LogFetchEnd(fetch);
  const FetchInfo info = RemoteConfig::Get().Info();
  // The branch follows the status held by the service, not the outcome of this call. That outcome
  // is passed along because the activation step needs it to decide whether to reload the keys.
  if (info.status == FetchInfo::Status::Success) {
    FetchAndActivateAsync(fetch, info.fetchTime);
  } else if (info.status == FetchInfo::Status::Pending) {
    DebugLog("Latest Fetch call still pending.");
  } else if (info.failureReason == FetchInfo::FailureReason::Throttled) {
    DebugLog("Fetch throttled until " + info.throttleEndTime.ToIso());
  } else if (info.failureReason == FetchInfo::FailureReason::Error) {
    DebugLog("Fetch failed for unknown reason");
  }
}

template <class Self>
void ConfigFrontEnd<Self>::FetchAndActivateAsync(Outcome fetch, DateTime fetchTime) {
  const auto finish = [fetch, fetchTime](Outcome activation) {
    // A failed activation leaves the known keys and isFetchDone as they were. When activation
    // succeeds but the fetch did not, the keys are still not reloaded, yet the game's
    // configuration is marked as done.
    if (activation != Outcome::Ok) return Log::Warning("The remote configuration could not be activated");
    if (fetch == Outcome::Ok) ReloadFirebaseKeys();
    Log::Debug("Remote data loaded and ready (last fetch time {}).", fetchTime.ToIso());
    if constexpr (kIsGameConfig<Self>) ThisRun().isFetchDone = true;
  };
  RemoteConfig::Get().FetchAndActivate({Owner::Forever(), finish});
}

template <class Self>
void ConfigFrontEnd<Self>::ReloadFirebaseKeys() {
  const std::vector<std::string> keys = RemoteConfig::Get().Keys();
  // Replaces the whole set, so a key that the service no longer lists goes back to its default.
  ThisRun().firebaseRemoteKeys = {keys.begin(), keys.end()};
  if constexpr (kIsGameConfig<Self>) {
    Log::Debug("{} remote keys", keys.size());
    for (const std::string& key : keys) DebugLog(Purple(key));
  }
}

template <class Self>
std::optional<std::string> ConfigFrontEnd<Self>::RemoteText(std::string_view key) {
  // A key outside the known set is not asked for at all, so its default holds until a reload lists
  // it.
  return ThisRun().firebaseRemoteKeys.contains(key) ? RemoteConfig::Get().Value(key) : std::nullopt;
}

template <class Self>
std::string ConfigFrontEnd<Self>::GetStringConfig(std::string_view key, std::string_view defaultValue) {
  return RemoteText(key).value_or(std::string(defaultValue));
}

template <class Self>
bool ConfigFrontEnd<Self>::GetBoolConfig(std::string_view key, bool defaultValue) {
  return ParseOr(key, RemoteText(key), ParseSwitch, defaultValue);
}

template <class Self>
float ConfigFrontEnd<Self>::GetFloatConfig(std::string_view key, float defaultValue) {
  return ParseOr(key, RemoteText(key), ParseGroupedFloat, defaultValue);
}

template <class Self>
int ConfigFrontEnd<Self>::GetIntConfig(std::string_view key, int defaultValue) {
  return ParseOr(key, RemoteText(key), ParseInt, defaultValue);
}

template <class Self>
std::string ConfigFrontEnd<Self>::PlayfabStringConfig(std::string_view key, std::string_view defaultValue) {
  const auto found = ThisRun().playfabConfig.find(key);
  return found == ThisRun().playfabConfig.end() ? std::string(defaultValue) : found->second;
}

template <class Self>
bool ConfigFrontEnd<Self>::PlayfabBoolConfig(std::string_view key, bool defaultValue) {
  // Goes through the integer lookup, so only 1 is true: "1" gives true, while "0" and "2" give
  // false. Words such as "yes", which GetBoolConfig accepts, are not numbers and leave the
  // default.
  return PlayfabIntConfig(key, defaultValue ? 1 : 0) == 1;
}

template <class Self>
float ConfigFrontEnd<Self>::PlayfabFloatConfig(std::string_view key, float defaultValue) {
  // Commas are treated as in GetFloatConfig, but an unreadable value takes the default without a
  // log line.
  return ParseGroupedFloat(PlayfabStringConfig(key, "")).value_or(defaultValue);
}

template <class Self>
int ConfigFrontEnd<Self>::PlayfabIntConfig(std::string_view key, int defaultValue) {
  return ParseInt(PlayfabStringConfig(key, "")).value_or(defaultValue);
}

template <class Self>
void ConfigFrontEnd<Self>::GetTitleItem(std::string_view nameConfig, int index, const Callback<const Json&>& success,
                                        const Callback<const std::string&>& error) {
  const auto pick = [index, success, error](const std::vector<std::string>& items) {
    // The signed size lets a negative index be compared correctly. With two items, indexes 0 and 1
    // pass and 2 reports an error.
    if (index < 0 || index >= std::ssize(items)) return error("The title configuration is missing");
    Log::Debug("{}\n{}", Purple("PlayFab Config:"), items[index]);
    const std::optional<Json> item = Json::Parse(items[index]);
    if (!item) return error("The title configuration is not JSON");
    // A JSON null calls neither callback.
    if (!item->IsNull()) success(*item);
  };
  TitleCatalogue::Get().GetStoreItems(Config::StoreIDPlayFab, nameConfig, {Owner::Forever(), pick}, error);
}

template <class Self>
void ConfigFrontEnd<Self>::LogRejected(const std::type_info& type, std::string_view key, std::string_view why) {
  Log::Error("GetJsonConfig {} , key {}, exception: {}", TypeName(type), key, why);
}

template <class Self>
void ConfigFrontEnd<Self>::DebugLog(std::string_view text) {
  // The text is an argument and not the format string, so braces inside a key are printed as they
  // stand.
  Log::Debug("{}", text);
}

// The member bodies are defined in this source file, so other files can link only to the
// instantiations named here. A further front end needs its own line.
template class ConfigFrontEnd<RemoteConfigController>;
template class ConfigFrontEnd<VRemoteConfig>;

}  // namespace pelmora
