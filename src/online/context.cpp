#include "online/context.h"

#include "engine/graphics/sprite.h"
#include "engine/net/web_request.h"

namespace pelmora {

CountryCode Context::GetCountryCode() {
  static CountryCode countryCode = CountryCode::NONE;
  if (countryCode == CountryCode::NONE) countryCode = ParseEnum<CountryCode>(Country_Code()).value_or(countryCode);
  return countryCode;
}

// An avatar's link comes from outside, so it may not name a file; flags are shipped with the game.
void Context::DownloadOrCache(const std::string& url, bool isLoadAvatar, Callback<const Sprite&> onPicture) {
  const auto decode = [onPicture](const WebResponse& response) {
    if (!response.Succeeded()) return;
    if (const std::optional<Sprite> picture = Sprite::Decode(response.body)) onPicture(*picture);
  };
  WebRequest::Get(url, {onPicture.GetOwner(), decode}, {.httpOnly = isLoadAvatar});
}

}  // namespace pelmora
