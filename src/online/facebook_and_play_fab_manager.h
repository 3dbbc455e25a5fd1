#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "platform/backend/backend.h"
#include "platform/social/social_login.h"

namespace pelmora {

class DataChoice;

// Ties the device's account to a social login, and takes the player's name and picture from it. When that login
// already belongs to another account, the player chooses whose progress survives.
class FacebookAndPlayFabManager : public Component {
 public:
  // No result when the player was logged in already.
  using OnResult = Callback<const SocialResult*>;

  FacebookAndPlayFabManager();
  ~FacebookAndPlayFabManager() override;

  void LogOnFacebook(OnResult successCallback = {}, OnResult errorCallback = {});
  // Links the current social login to the backend account.
  void SetLoggedInfo();
  void HandleConfirmDataSever();
  void HandleConfirmDataLocal();
  static void SyncDataFail();

  void GetUserNameFB(bool isSync);
  void GetAvatarLink();
  void GetFacebookUserName(const std::string& id, OnResult successCallback, OnResult errorCallback = {});

  void ShareOnFacebook(OnResult successCallback, OnResult errorCallback);
  void LogOutFacebook();
  void GetLeaderboard(const std::string& statisticName, bool friendsOnly, int maxResultsCount,
                      Backend::OnEntries successCallback, int startPosition = 0) const;

  bool IsLoggedOnFacebook = false;
  bool IsLoggedOnPlayFab = false;
  std::string FacebookUserId;
  std::string FacebookUserName;

 private:
  void OnFirstFrame() override { Init(); }

  void Init();
  void InitCallback();
  void Activate();
  void ReadProfile();
  static void HandleAvatarQuery(const SocialResult& result);
  void OnLinked();
  void OnLinkRefused(const BackendError& error);
  void OnDataChosen(bool hasSucceeded);
  void AnnounceLink();
  // Hands a valid result to the first callback, and any other to the second.
  SocialLogin::OnResult Validated(OnResult successCallback, OnResult errorCallback);

  std::unique_ptr<DataChoice> choice;
};

}  // namespace pelmora
