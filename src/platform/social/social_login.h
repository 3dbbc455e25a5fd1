#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/data/json.h"
#include "platform/service.h"

namespace pelmora {

struct SocialResult {
  std::string error;
  bool isCancelled = false;
  Json values;
};

struct SharedLink {
  std::string url;
  std::string title;
  std::string description;
  std::string pictureUrl;
};

// The social network to which a player may tie their account.
class SocialLogin : public Service<SocialLogin> {
 public:
  using OnResult = Callback<const SocialResult&>;

  virtual bool IsInitialized() const = 0;
  // `done` runs whether or not it worked.
  virtual void Initialize(Action done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, const Json& parameters) = 0;

  virtual bool IsLoggedIn() const = 0;
  // Empty when there is none. Never log it.
  virtual std::string AccessToken() const = 0;
  // The result's values hold "user_id".
  virtual void LogIn(const std::vector<std::string>& readPermissions, OnResult done) = 0;
  virtual void LogOut() = 0;

  virtual void Query(const std::string& path, OnResult done) = 0;
  virtual void Share(const SharedLink& link, OnResult done) = 0;
};

}  // namespace pelmora
