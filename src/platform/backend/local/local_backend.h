#pragma once

#include <functional>
#include <memory>

#include "platform/backend/local/backend_database.h"
#include "platform/stand_in.h"

namespace pelmora {

// A backend in the file that the setting "backend.file" names. Scripted as "backend", with the requests "login",
// "social", "link", "name", "avatar", "write", "read", "score" and "ranking".
class LocalBackend final : public Backend, public StandIn {
 public:
  LocalBackend() : StandIn("backend", Needs::Network) {}

  bool IsLoggedIn() const override { return !player.empty(); }
  void LoginWithCustomId(const std::string& customId, OnLogin done, OnError failed) override;
  void LoginWithSocial(const std::string& titleId, const std::string& token, OnLogin done, OnError failed) override;
  void LinkSocial(const std::string& token, Action done, OnError failed) override;
  void LogOut() override;

  void UpdateDisplayName(const std::string& name, Action done, OnError failed) override;
  void UpdateAvatarUrl(const std::string& url) override;

  void UpdateUserData(const std::string& key, const std::string& text, Permission permission, Action done,
                      OnError failed) override;
  void GetUserData(const std::string& playerId, Callback<const UserData&> done, OnError failed) override;

  void UpdateStatistic(const std::string& name, int value, Action done, OnError failed) override;
  void GetLeaderboard(const std::string& name, int start, int count, OnEntries done, OnError failed) override;
  void GetLeaderboardAround(const std::string& name, const std::string& playerId, int count, Profile profile,
                            OnEntries done, OnError failed) override;
  void GetFriendLeaderboard(const std::string& name, int start, int count, OnEntries done, OnError failed) override;

 private:
  void Serve(std::string_view request, OnError failed, std::function<void()> work);
  void ServePlayer(std::string_view request, OnError failed, std::function<void(const std::string&)> work);
  void ServeLogin(std::string_view request, OnLogin done, OnError failed, std::function<BackendLogin()> find);
  // Opened at the first request, so that a player who never goes online never has the file.
  BackendDatabase& Database();

  std::unique_ptr<BackendDatabase> database;
  std::string player;
  int logOuts = 0;
};

}  // namespace pelmora
