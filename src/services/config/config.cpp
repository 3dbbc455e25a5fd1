/*
 * Supplies the parts of Config that are known only at run time: the first installed version, kept
 * in the preferences, and the links, ids and keys, looked up by dotted name on each call.
 */
#include "services/config/config.h"

#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "engine/system/settings.h"

namespace pelmora {

int Config::VersionFirstInstall() {
  constexpr std::string_view kKey = "VERSION_FIRST_INSTALL";
  // Zero counts as nothing stored, so later updates keep the first number. If 2024082001 makes the
  // first call, a newer build still gets 2024082001.
  if (Prefs::GetInt(kKey) == 0) Prefs::SetInt(kKey, versionCode);
  return Prefs::GetInt(kKey);
}

// The stored link is a template, completed here with the package name.
std::string Config::OPEN_LINK_RATE() { return Format(Settings::Text("links.store"), package_name); }
std::string Config::FanpageLinkWeb() { return Settings::Text("links.fanPage"); }
std::string Config::LinkFeedback() { return Settings::Text("links.feedback"); }
std::string Config::LinkPolicy() { return Settings::Text("links.privacy"); }
std::string Config::LinkTermOfSerice() { return Settings::Text("links.terms"); }
std::string Config::LinkMoreGame() { return Settings::Text("links.moreGames"); }
// Returned with its placeholder unfilled, for the caller to complete.
std::string Config::FLAG_API() { return Settings::Text("links.flag"); }
std::string Config::ProfilePictureLink() { return Settings::Text("links.profilePicture"); }

std::string Config::IdFanPage() { return Settings::Text("ids.fanPage"); }
std::string Config::IdGroup() { return Settings::Text("ids.fanGroup"); }
std::string Config::PLAYFAB_TITLE_ID() { return Settings::Text("ids.backendTitle"); }

std::string Config::IRONSOURCE_DEV_KEY() { return Settings::Text("keys.mediationDeveloperKey"); }
std::string Config::ADJUST_APP_TOKEN() { return Settings::Text("keys.attributionAppToken"); }
std::string Config::KeyaliasPass() { return Settings::Text("keys.keyAliasPassword"); }
std::string Config::KeystorePass() { return Settings::Text("keys.keystorePassword"); }

}  // namespace pelmora
