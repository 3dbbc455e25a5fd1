#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "foundation/profile/stored.h"
#include "foundation/util/country_code.h"

namespace pelmora {

class Sprite;
struct ProfileModel;

// What the rest of the game needs of the online layer, without any login.
class Context {
 public:
  // The last level of the campaign.
  static constexpr int MAX_LEVEL = 242;

  // The Android API level; 0 on any other system.
  static int GetSDKLevel() { return 0; }
  static void ExitGame();

  PELMORA_STORED(std::string, Country_Code, "country_code", "", Versioning::Uncounted);
  // NONE until a known code is stored; the first one read holds for the run.
  static CountryCode GetCountryCode();
  // Asks the look-up service where the player is.
  static void InitOnConnectInterner();

  // A blank profile until the game server has sent one.
  static ProfileModel CurrentUserPlayfabProfile();
  static void SetCurrentUserPlayfabProfile(std::optional<ProfileModel> value);

  // An avatar or a flag, through the cache on disk. `onPicture` runs at most once, and not at all after a failure.
  static void DownloadOrCache(const std::string& url, bool isLoadAvatar, Callback<const Sprite&> onPicture);
  static void Download(const std::string& url, Callback<const Sprite&> onPicture);
  // Where that address is cached. A file that is too old is deleted, unless there is no network to replace it.
  static std::filesystem::path GetCachedWWW(const std::string& url, bool forceDownload = false);

 private:
  // The country and the game server's profile, as this run knows them.
  struct Run;
  static Run& ThisRun();
};

}  // namespace pelmora
