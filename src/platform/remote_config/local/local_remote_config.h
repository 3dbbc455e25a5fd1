#pragma once

#include <map>

#include "engine/data/record.h"
#include "platform/remote_config/remote_config.h"
#include "platform/stand_in.h"

namespace pelmora {

struct WebResponse;

// Serves the members of the JSON object at the address in the setting "remoteConfig.url"; a member that is not a text
// is served as its JSON. Scripted as "config", with the requests "fetch" and "activate", "serve KEY VALUE", or
// "throttled", which turns every request away as too frequent until another script is given.
class LocalRemoteConfig final : public RemoteConfig, public StandIn {
 public:
  LocalRemoteConfig();

  void Fetch(TimeSpan cacheExpiry, Callback<Outcome> done) override;
  void FetchAndActivate(Callback<Outcome> done) override;
  FetchInfo Info() const override { return info; }
  std::vector<std::string> Keys() const override;
  std::optional<std::string> Value(std::string_view key) const override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  struct State {
    Values fetched;
    Values active;
    // Laid over the fetched values by a script.
    Values served;
    int64_t addressHash = 0;
    DateTime fetchTime;

    PELMORA_RECORD(fetched, active, served, addressHash, fetchTime)
  };

  bool Obey(const Words& words) override;
  void Request(std::string_view request, TimeSpan cacheExpiry, const Callback<Outcome>& done);
  void Download(TimeSpan cacheExpiry, const Callback<Outcome>& done);
  Outcome Accept(const std::string& url, const WebResponse& response);
  void Activate();

  State state;
  FetchInfo info;
  bool isThrottled = false;
};

}  // namespace pelmora
