#include "online/facebook_and_play_fab_manager.h"

#include "engine/core/log.h"
#include "engine/notices/event_bus.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/scene_name.h"
#include "online/data_choice.h"
#include "online/v_utils.h"
#include "services/config/config.h"
#include "shell/game_controller.h"
#include "shell/popups/confirm_box.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

constexpr float kLinkTimeout = 15;

// The result's values may hold a token, so they stay out of the log.
bool ValidateResult(const SocialResult& result) {
  if (result.error.empty() && !result.isCancelled) return true;
  Log::Debug("SocialResult is invalid (Cancelled={}, Error={}, JSON=***)", result.isCancelled, result.error);
  return false;
}

}  // namespace

FacebookAndPlayFabManager::FacebookAndPlayFabManager() = default;
FacebookAndPlayFabManager::~FacebookAndPlayFabManager() = default;

void FacebookAndPlayFabManager::Init() {
  if (SocialLogin::Get().IsInitialized()) return Activate();
  SocialLogin::Get().Initialize({this, &FacebookAndPlayFabManager::InitCallback});
}

void FacebookAndPlayFabManager::InitCallback() {
  // The social login's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("========= Initialize the Facebook SDK ===========");
  if (!SocialLogin::Get().IsInitialized()) return Log::Warning("Failed to Initialize the Facebook SDK");
  Activate();
}

void FacebookAndPlayFabManager::Activate() {
  SocialLogin::Get().ActivateApp();
  if (SocialLogin::Get().IsLoggedIn()) ReadProfile();
}

SocialLogin::OnResult FacebookAndPlayFabManager::Validated(OnResult successCallback, OnResult errorCallback) {
  return {this,
          [=](const SocialResult& result) { (ValidateResult(result) ? successCallback : errorCallback)(&result); }};
}

void FacebookAndPlayFabManager::LogOnFacebook(OnResult successCallback, OnResult errorCallback) {
  const auto link = [this, successCallback = std::move(successCallback)](const SocialResult* result) {
    if (result) FacebookUserId = result->values["user_id"].AsString();
    SetLoggedInfo();
    successCallback(result);
  };
  if (SocialLogin::Get().IsLoggedIn()) return link(nullptr);
  SocialLogin::Get().LogIn({"public_profile", "email"}, Validated({this, link}, std::move(errorCallback)));
}

void FacebookAndPlayFabManager::SetLoggedInfo() {
  IsLoggedOnFacebook = true;
  WaitingBox::Setup().ShowWaiting(kLinkTimeout);
  const std::string token = SocialLogin::Get().AccessToken();
  if (token.empty()) return;
  Backend::Get().LinkSocial(token, {this, &FacebookAndPlayFabManager::OnLinked},
                            {this, &FacebookAndPlayFabManager::OnLinkRefused});
}

void FacebookAndPlayFabManager::OnLinked() {
  UseProfile::SetLinkedId(VUtils::GetDeviceId());
  AnnounceLink();
}

void FacebookAndPlayFabManager::AnnounceLink() {
  WaitingBox::Setup().HideWaiting();
  UseProfile::SetIsLoggedIn(true);
  PlayerData::Live().SaveData();
  ReadProfile();
  EventBus::Post(EventID::ON_LOGIN_GG_OR_FB_COMPLETE);
  // The label may have been set up by an earlier notice, while the account was not yet linked.
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
  GameController::ThisRun().openFeatureBox = true;
}

void FacebookAndPlayFabManager::OnLinkRefused(const BackendError& error) {
  Log::Debug("======== {}", error.code);
  WaitingBox::Setup().HideWaiting();
  if (error.code != BackendCode::LinkedToAnotherAccount) return;
  ConfirmBox::Setup().AddMessageYesNo(
      Localize("s_login_title"), Localize("s_choose_data"), {this, &FacebookAndPlayFabManager::HandleConfirmDataSever},
      {this, &FacebookAndPlayFabManager::HandleConfirmDataLocal}, Localize("s_data_server"), Localize("s_data_local"));
}

void FacebookAndPlayFabManager::HandleConfirmDataSever() {
  choice = std::make_unique<DataChoice>(DataChoice::Keep::Server,
                                        Callback<bool>(this, &FacebookAndPlayFabManager::OnDataChosen));
}

void FacebookAndPlayFabManager::HandleConfirmDataLocal() {
  choice = std::make_unique<DataChoice>(DataChoice::Keep::Device,
                                        Callback<bool>(this, &FacebookAndPlayFabManager::OnDataChosen));
}

void FacebookAndPlayFabManager::OnDataChosen(bool hasSucceeded) {
  const std::unique_ptr<DataChoice> ended = std::move(choice);
  if (!hasSucceeded) return SyncDataFail();
  AnnounceLink();
  GameController::Instance()->LoadScene(SceneName::HOME_SCENE);
}

void FacebookAndPlayFabManager::SyncDataFail() {
  WaitingBox::Setup().HideWaiting();
  ConfirmBox::Setup().AddMessageYes(Localize("s_error_title"), Localize("s_sync_fail"));
}

void FacebookAndPlayFabManager::ReadProfile() {
  GetUserNameFB(true);
  GetAvatarLink();
}

void FacebookAndPlayFabManager::GetUserNameFB(bool isSync) {
  GetFacebookUserName("me", {this, [this, isSync](const SocialResult* result) {
                               FacebookUserName = result->values["name"].AsString(UseProfile::NamePlayer());
                               Log::Debug("FacebookAndPlayFabManager.GetFacebookUserName => Success! (name: {})",
                                          FacebookUserName);
                               UseProfile::SetNamePlayer(FacebookUserName);
                               EventBus::Post(EventID::RELOAD_NAME);
                               EventBus::Post(EventID::UPDATE_NAME_AVATAR);
                               if (isSync) Backend::Get().UpdateDisplayName(FacebookUserName);
                             }});
}

void FacebookAndPlayFabManager::GetFacebookUserName(const std::string& id, OnResult successCallback,
                                                    OnResult errorCallback) {
  SocialLogin::Get().Query("/" + id, Validated(std::move(successCallback), std::move(errorCallback)));
}

void FacebookAndPlayFabManager::GetAvatarLink() {
  SocialLogin::Get().Query("/me/?fields=picture.width(100).height(100),name", {this, HandleAvatarQuery});
}

void FacebookAndPlayFabManager::HandleAvatarQuery(const SocialResult& result) {
  if (!ValidateResult(result)) return Log::Debug("AvatarQuery  Error:{}", result.error);
  UseProfile::SetNamePlayer(result.values["name"].AsString(UseProfile::NamePlayer()));
  UseProfile::SetAvatarLink(result.values["picture"]["data"]["url"].AsString(UseProfile::AvatarLink()));
  EventBus::Post(EventID::RELOAD_AVATAR);
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
  Backend::Get().UpdateAvatarUrl(UseProfile::AvatarLink());
}

void FacebookAndPlayFabManager::ShareOnFacebook(OnResult successCallback, OnResult errorCallback) {
  if (!IsLoggedOnFacebook) return Log::Warning("Facebook is not logged in");
  SocialLogin::Get().Share({.url = Config::OPEN_LINK_RATE(), .title = std::string(Config::settingProductName)},
                           Validated(std::move(successCallback), std::move(errorCallback)));
}

void FacebookAndPlayFabManager::LogOutFacebook() {
  SocialLogin::Get().LogOut();
  IsLoggedOnFacebook = IsLoggedOnPlayFab = false;
  FacebookUserName.clear();
}

void FacebookAndPlayFabManager::GetLeaderboard(const std::string& statisticName, bool friendsOnly, int maxResultsCount,
                                               Backend::OnEntries successCallback, int startPosition) const {
  if (!IsLoggedOnPlayFab) return Log::Error("The backend is not logged in");
  const auto report = [=](const std::vector<LeaderboardEntry>& entries) {
    successCallback(entries);
    Log::Debug("Leaderboard {} ({}): {} entries", statisticName, friendsOnly ? "Friends" : "Global", entries.size());
  };
  const auto read = friendsOnly ? &Backend::GetFriendLeaderboard : &Backend::GetLeaderboard;
  (Backend::Get().*read)(statisticName, startPosition, maxResultsCount, {this, report}, {});
}

}  // namespace pelmora
