/*
 * Fetches a JSON object from a configured address and serves its values as text. Values move in
 * two steps: a download replaces the fetched set, and activation builds the active set, which is
 * the one that readers see. Values served by script join at activation and win over fetched ones.
 * The state is saved after each accepted document, activation and serve command, and read back at
 * construction.
 */
#include "platform/remote_config/local/local_remote_config.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "engine/system/settings.h"
#include "engine/time/clock.h"

namespace pelmora {
namespace {

constexpr double kDefaultCacheHours = 12;
// How long a service that has been asked too often turns requests away.
constexpr double kThrottleHours = 1;

// The address may carry a key, so it is not stored.
int64_t HashOf(const std::string& url) { return static_cast<int64_t>(std::hash<std::string>()(url)); }

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() : StandIn("config", Needs::Network), state(FromJson<State>(LoadState())) {}

void LocalRemoteConfig::Fetch(TimeSpan cacheExpiry, Callback<Outcome> done) { Request("fetch", cacheExpiry, done); }

void LocalRemoteConfig::FetchAndActivate(Callback<Outcome> done) {
  const auto activate = [this, done](Outcome outcome) {
    // Activated before `done`, so the callback already reads the new values. A failed request
    // leaves the active set as it was.
    if (outcome == Outcome::Ok) Activate();
    done(outcome);
  };
  Request("activate", TimeSpan::FromHours(kDefaultCacheHours), {this, activate});
}

void LocalRemoteConfig::Request(std::string_view request, TimeSpan cacheExpiry, const Callback<Outcome>& done) {
  // Reads the fetch time when it runs: the new one after a download, the old one after a failure
  // or a cached answer.
  const auto finish = [this, done](Outcome outcome) {
    info = {
        .status = outcome == Outcome::Ok ? FetchInfo::Status::Success : FetchInfo::Status::Failure,
        .failureReason = outcome == Outcome::Error ? FetchInfo::FailureReason::Error : FetchInfo::FailureReason::None,
        .fetchTime = state.fetchTime};
    done(outcome);
  };
  info.status = FetchInfo::Status::Pending;
  if (isThrottled) {
    return Later({this, [this, done] {
                    info = {.status = FetchInfo::Status::Failure,
                            .failureReason = FetchInfo::FailureReason::Throttled,
                            .throttleEndTime = Clock::UtcNow().AddHours(kThrottleHours),
                            .fetchTime = state.fetchTime};
                    done(Outcome::Error);
                  }});
  }
  Answer(request, {this, [this, cacheExpiry, finish](Outcome outcome) {
                     if (outcome != Outcome::Ok) return finish(outcome);
                     Download(cacheExpiry, {this, finish});
                   }});
}

void LocalRemoteConfig::Download(TimeSpan cacheExpiry, const Callback<Outcome>& done) {
  const std::string url = Settings::Text("remoteConfig.url");
  // With no address, an empty body is accepted as an empty object: the request succeeds and the
  // fetched set is emptied.
  if (url.empty()) return done(Accept(url, {.result = WebResponse::Result::Success}));
  // A file costs nothing to read, so an edit shows at the next start in spite of the cache.
  if (url.starts_with("file:")) return done(Accept(url, WebRequest::GetNow(url)));

  const TimeSpan age = Clock::UtcNow() - state.fetchTime;
  // The cache holds only for the same address, and not when the clock was set back and the age is
  // negative. With an expiry of 12 hours, an age of 11 is answered from the cache and one of
  // exactly 12 downloads again.
  if (state.addressHash == HashOf(url) && age >= TimeSpan() && age < cacheExpiry) return done(Outcome::Ok);
  WebRequest::Get(url, {this, [this, url, done](const WebResponse& response) { done(Accept(url, response)); }});
}

Outcome LocalRemoteConfig::Accept(const std::string& url, const WebResponse& response) {
  const Json document = Trim(response.body).empty() ? Json::Object() : Json::Parse(response.body).value_or(Json());
  if (!response.Succeeded() || !document.IsObject()) {
    Log::Warning("No remote configuration: {}", response.Succeeded() ? "it is not a JSON object" : response.error);
    // Leaves before the state is touched, so the last good values and their fetch time remain.
    return Outcome::Error;
  }
  // Replaced as a whole, so a key that is gone from the document is gone here too.
  state.fetched.clear();
  for (const auto& [key, value] : document.Members()) state.fetched[key] = value.AsString(value.Dump());
  state.addressHash = HashOf(url);
  state.fetchTime = Clock::UtcNow();
  SaveState(ToJson(state));
  return Outcome::Ok;
}

void LocalRemoteConfig::Activate() {
  state.active = state.served;
  // `insert` keeps a key that is already there: with "red" served and "blue" fetched for one key,
  // "red" stays.
  state.active.insert(state.fetched.begin(), state.fetched.end());
  SaveState(ToJson(state));
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : state.active) keys.push_back(key);
  return keys;
}

std::optional<std::string> LocalRemoteConfig::Value(std::string_view key) const {
  const auto found = state.active.find(key);
  return found == state.active.end() ? std::nullopt : std::optional(found->second);
}

bool LocalRemoteConfig::Obey(const Words& words) {
  if (words == Words{"throttled"}) return isThrottled = true;
  if (words.size() < 2 || words[0] != "serve") {
    // Any command but "throttled" and a "serve" with a key lifts the throttle.
    isThrottled = false;
    return false;
  }
  // Readers see it only after the next activation. A key without further words is accepted too.
  state.served[words[1]] = Join({words.begin() + 2, words.end()}, " ");
  SaveState(ToJson(state));
  return true;
}

}  // namespace pelmora
