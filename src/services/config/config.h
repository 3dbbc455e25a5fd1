#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// Fixed facts about the application. Links, ids and keys come from the settings; the keys are empty unless supplied,
// and must never be logged.
struct Config {
  static constexpr std::string_view package_name = "com.vexlo.pelmora";
  static constexpr int versionCode = 2024082001;
  static constexpr std::string_view versionName = "1.0.9";
  static constexpr int VersionCodeAll() { return versionCode / 100; }
  // Stores this version when none is stored yet.
  static int VersionFirstInstall();

  static constexpr std::string_view Link_Avatar_Save = "Kestrix/avatar";
  static constexpr std::string_view StoreIDPlayFab = "Config";

  static std::string OPEN_LINK_RATE();
  static std::string FanpageLinkWeb();
  static std::string FanpageLinkApp() { return FanpageLinkWeb(); }
  static std::string LinkFeedback();
  static std::string LinkPolicy();
  static std::string LinkTermOfSerice();
  static std::string LinkTerm() { return LinkTermOfSerice(); }
  static std::string LinkMoreGame();
  // "{0}" stands for a two-letter country code.
  static std::string FLAG_API();
  // "{0}" stands for a player's id on the social network.
  static std::string ProfilePictureLink();

  static std::string IdFanPage();
  static std::string IdGroup();
  static std::string PLAYFAB_TITLE_ID();
  static std::string IRONSOURCE_DEV_KEY();
  static std::string ADJUST_APP_TOKEN();

  // For packaging only.
  static constexpr std::string_view settingProductName = "Pelmora";
  static constexpr std::string_view productNameBuild = settingProductName;
  static constexpr std::string_view settingKeyStore = "ravendel";
  static constexpr std::string_view settingAliasName = "ravendel";
  static constexpr std::string_view settingLogo = "GAME_ICON";
  static constexpr int settingVersionCode = versionCode;
  static constexpr std::string_view settingVersionName = versionName;
  static std::string KeyaliasPass();
  static std::string KeystorePass();
};

// Router messages that ask for a configuration to be read again.
struct ReloadConfig {};
struct ReloadPlayfabConfig {};

}  // namespace pelmora
