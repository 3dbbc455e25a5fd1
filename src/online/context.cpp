/*
 * Keeps the player's country and game server profile for the current run in one record. The
 * country comes from the stored code or from a look-up on the network, whose answer goes to both
 * the store and the record.
 */
#include "online/context.h"

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/system/run_records.h"
#include "engine/system/runtime.h"
#include "engine/system/settings.h"
#include "online/profile_model.h"

namespace pelmora {

struct Context::Run {
  CountryCode countryCode = CountryCode::NONE;
  std::optional<ProfileModel> profile;
  // Owns the look-up, so that an answer that comes after the run has ended is dropped.
  Object lookUp;
};

Context::Run& Context::ThisRun() { return RunRecords::Of<Run>(); }

void Context::ExitGame() { Runtime::RequestQuit(); }

CountryCode Context::GetCountryCode() {
  CountryCode& countryCode = ThisRun().countryCode;
  // A stored code that does not parse leaves NONE in place, so the next call tries again.
  if (countryCode == CountryCode::NONE) countryCode = ParseEnum<CountryCode>(Country_Code()).value_or(countryCode);
  return countryCode;
}

void Context::InitOnConnectInterner() {
  const auto read = [](const WebResponse& response) {
    if (!response.Succeeded()) return;
    const std::string code = Json::Parse(response.body).value_or(Json())["countryCode"].AsString();
    const std::optional<CountryCode> known = ParseEnum<CountryCode>(code);
    if (!known) return Log::Error("Ex: the location names no known country");
    // Stored only after it has parsed, so an unknown code cannot replace a good one.
    SetCountry_Code(code);
    ThisRun().countryCode = *known;
  };
  WebRequest::Get(Settings::Text("geolocation.url") + "/json/", {&ThisRun().lookUp, read});
}

// Returns a copy: changing it leaves the record as it was.
ProfileModel Context::CurrentUserPlayfabProfile() { return ThisRun().profile.value_or(ProfileModel()); }

void Context::SetCurrentUserPlayfabProfile(std::optional<ProfileModel> value) { ThisRun().profile = std::move(value); }

}  // namespace pelmora
