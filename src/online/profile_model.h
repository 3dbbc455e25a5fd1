/*
 * Carries a player's profile as plain data and names its fields to the record macro.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace pelmora {

// The values leave a gap before 99, so they cannot serve as a count or an index.
enum class UserRole { Player = 0, Tester = 1, Manager = 2, Admin = 99 };

// A player's profile, as the game server sends it in its answer to a login.
struct ProfileModel {
  std::string CountryCode;
  std::string VId;
  std::string FacebookId;
  std::string GoogleId;
  std::string GameCenterId;
  std::string AppleId;
  int DataVersion = 0;
  std::string DisplayName;
  std::string AvatarUrl;
  float LTVInApp = 0;
  bool NewlyCreated = false;
  bool UploadAll = false;
  // The member hides the enum of the same name inside the struct, hence the qualified type.
  pelmora::UserRole UserRole = pelmora::UserRole::Player;
  int Title = 0;
  bool Verified = false;
  std::map<std::string, Json> Data;
  std::vector<std::string> ListKey;
  std::map<std::string, Json> Settings;

  // A field added above must be named here too, or the macro does not learn of it.
  PELMORA_RECORD(CountryCode, VId, FacebookId, GoogleId, GameCenterId, AppleId, DataVersion, DisplayName, AvatarUrl,
                 LTVInApp, NewlyCreated, UploadAll, UserRole, Title, Verified, Data, ListKey, Settings)
};

}  // namespace pelmora
