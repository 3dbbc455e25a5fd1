#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/data/enum_names.h"
#include "platform/service.h"

namespace pelmora {

PELMORA_ENUM(BackendCode, Unknown = 1, TimedOut = 2, Unavailable = 3, NotLoggedIn = 4, AccountNotFound = 5,
             InvalidToken = 6, InvalidName = 7, NameTaken = 8, UnreadableData = 9, LinkedToAnotherAccount = 1012);

struct BackendError {
  BackendCode code = BackendCode::Unknown;
  std::string message;
};

struct BackendLogin {
  std::string playerId;
  bool isNewlyCreated = false;
};

// One place on a leaderboard. The avatar and the country come only when the profile was asked for.
struct LeaderboardEntry {
  int position = 0;
  std::string displayName;
  int value = 0;
  std::string playerId;
  std::string avatarUrl;
  std::string countryCode;
};

// The hosted backend: accounts, each player's data, and statistics. The client holds one login at a time, and every
// request but a login is made as the player who held it when the request was sent.
class Backend : public Service<Backend> {
 public:
  using OnError = Callback<const BackendError&>;
  using OnLogin = Callback<const BackendLogin&>;
  using UserData = std::map<std::string, std::string>;
  using OnEntries = Callback<const std::vector<LeaderboardEntry>&>;

  enum class Permission { Private, Public };
  enum class Profile { Without, With };

  virtual bool IsLoggedIn() const = 0;
  // Makes the account if there is none. The id is all that a login needs: treat it as a password.
  virtual void LoginWithCustomId(const std::string& customId, OnLogin done, OnError failed) = 0;
  virtual void LoginWithSocial(const std::string& titleId, const std::string& token, OnLogin done, OnError failed) = 0;
  virtual void LinkSocial(const std::string& token, Action done, OnError failed) = 0;
  // A login still on its way then fails.
  virtual void LogOut() = 0;

  virtual void UpdateDisplayName(const std::string& name, Action done = {}, OnError failed = {}) = 0;
  virtual void UpdateAvatarUrl(const std::string& url) = 0;

  virtual void UpdateUserData(const std::string& key, const std::string& text, Permission permission, Action done,
                              OnError failed) = 0;
  // Of another player, only what is public.
  virtual void GetUserData(const std::string& playerId, Callback<const UserData&> done, OnError failed) = 0;

  virtual void UpdateStatistic(const std::string& name, int value, Action done, OnError failed) = 0;
  virtual void GetLeaderboard(const std::string& name, int start, int count, OnEntries done, OnError failed) = 0;
  virtual void GetLeaderboardAround(const std::string& name, const std::string& playerId, int count, Profile profile,
                                    OnEntries done, OnError failed) = 0;
  virtual void GetFriendLeaderboard(const std::string& name, int start, int count, OnEntries done, OnError failed) = 0;
};

}  // namespace pelmora
