#pragma once

#include "platform/social/social_login.h"
#include "platform/stand_in.h"

namespace pelmora {

// A social network with the one user of the setting "social.user", whom a test sheet logs in. Scripted as "social",
// with the requests "login", "query" and "share".
class LocalSocialLogin final : public SocialLogin, public StandIn {
 public:
  LocalSocialLogin() : StandIn("social", Needs::Network) {}

  bool IsInitialized() const override { return isInitialized; }
  void Initialize(Action done) override;
  // The stand-in counts no app activations.
  void ActivateApp() override {}
  void LogAppEvent(std::string_view name, const Json& parameters) override;

  bool IsLoggedIn() const override { return !userId.empty(); }
  std::string AccessToken() const override;
  void LogIn(const std::vector<std::string>& readPermissions, OnResult done) override;
  void LogOut() override { SetUser({}); }

  void Query(const std::string& path, OnResult done) override;
  void Share(const SharedLink& link, OnResult done) override;

 private:
  void SetUser(const std::string& id);
  // Runs `succeed` when the request works, and tells `done` itself when it does not.
  void Request(std::string_view request, const OnResult& done, Action succeed);

  bool isInitialized = false;
  std::string userId;
};

}  // namespace pelmora
