#include "foundation/util/helper_players.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "engine/storage/assets.h"
#include "engine/system/settings.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/country_code.h"

namespace pelmora {
namespace {

// In alphabetical order.
const std::vector<std::string>& CountryCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> names;
    for (const CountryCode code : EnumValues<CountryCode>()) {
      if (code != CountryCode::NONE) names.push_back(EnumName(code));
    }
    std::ranges::sort(names);
    return names;
  }();
  return codes;
}

// The answer also tells the player's address and town, so nothing of it but a known code is logged or kept.
void StoreFlagLink(const WebResponse& response) {
  if (!response.Succeeded()) return Log::Warning("The country look-up failed: {}", response.error);
  const std::optional<IpInfo> info = FromJsonText<IpInfo>(response.body);
  if (!info || !std::ranges::binary_search(CountryCodes(), info->country)) {
    return Log::Warning("The country look-up named no known country");
  }
  // The player lookup's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("================ json {}", info->country);
  UseProfile::SetFlagLink(Helper::FlagLinkOf(info->country));
}

}  // namespace

std::string Helper::RandomCountryCode() { return CountryCodes()[Random::Index(CountryCodes().size())]; }

std::string Helper::RandomNamePlayer() {
  static const Json names = Assets::ReadJson("data/bot_names.json");
  return names[Random::Index(names.Size())].AsString();
}

std::string Helper::FlagLinkTemplate() { return Settings::Text("links.flag"); }

std::string Helper::FlagLinkOf(std::string_view countryCode) { return Format(FlagLinkTemplate(), countryCode); }

void Helper::GetCountryByIP() {
  WebRequest::Get(Settings::Text("countryLookup.url"), {Owner::Forever(), StoreFlagLink});
}

}  // namespace pelmora
