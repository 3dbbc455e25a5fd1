#include "online/context.h"

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/system/runtime.h"
#include "engine/system/settings.h"
#include "online/profile_model.h"

namespace pelmora {
namespace {

CountryCode countryCode = CountryCode::NONE;
std::optional<ProfileModel> profile;

}  // namespace

void Context::ExitGame() { Runtime::RequestQuit(); }

CountryCode Context::GetCountryCode() {
  if (countryCode == CountryCode::NONE) countryCode = ParseEnum<CountryCode>(Country_Code()).value_or(countryCode);
  return countryCode;
}

void Context::InitOnConnectInterner() {
  const auto read = [](const WebResponse& response) {
    if (!response.Succeeded()) return;
    const std::string code = Json::Parse(response.body).value_or(Json())["countryCode"].AsString();
    const std::optional<CountryCode> known = ParseEnum<CountryCode>(code);
    if (!known) return Log::Error("Ex: the location names no known country");
    SetCountry_Code(code);
    countryCode = *known;
  };
  WebRequest::Get(Settings::Text("geolocation.url") + "/json/", {Owner::Forever(), read});
}

ProfileModel Context::CurrentUserPlayfabProfile() { return profile.value_or(ProfileModel()); }

void Context::SetCurrentUserPlayfabProfile(std::optional<ProfileModel> value) { profile = std::move(value); }

}  // namespace pelmora
