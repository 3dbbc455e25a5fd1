#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/profile/stored.h"
#include "foundation/util/country_code.h"

namespace pelmora {

class Sprite;

// What the rest of the game needs of the online layer, without any login.
class Context {
 public:
  // The last level of the campaign.
  static constexpr int MAX_LEVEL = 242;

  PELMORA_STORED(std::string, Country_Code, "country_code", "", Versioning::Uncounted);
  // NONE until a known code is stored; the first one read holds for the run.
  static CountryCode GetCountryCode();

  // `onPicture` runs at most once, and not at all after a failure.
  static void DownloadOrCache(const std::string& url, bool isLoadAvatar, Callback<const Sprite&> onPicture);
};

}  // namespace pelmora
