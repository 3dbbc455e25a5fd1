#include "online/data_choice.h"

#include "engine/core/log.h"
#include "engine/notices/event_bus.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "online/login_controller.h"
#include "online/v_connection.h"
#include "platform/social/social_login.h"
#include "services/config/config.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

constexpr float kUploadTimeout = 5;

}  // namespace

DataChoice::DataChoice(Keep keep, Callback<bool> ended)
    : keep(keep), ended(std::move(ended)), oldLinkedId(UseProfile::LinkedId()), oldPlayerId(UseProfile::PlayFabId()) {
  WaitingBox::Setup().ShowWaiting();
  Routines::After(RealSeconds(WaitingBox::kDefaultTimeout), OnFailure());
  // The account choice's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("===================== Before Login {}", oldPlayerId);
  Backend::Get().LoginWithSocial(Config::PLAYFAB_TITLE_ID(), SocialLogin::Get().AccessToken(),
                                 {this, &DataChoice::FetchLinkedRecord}, {this, &DataChoice::Fail});
}

void DataChoice::FetchLinkedRecord(const BackendLogin& login) {
  playerId = login.playerId;
  Log::Debug("=====================R.PlayFabId:{}", playerId);
  const auto take = [this](const PlayerData* cloud) {
    if (const std::optional<std::string_view> fault = UnlinkableFault(cloud)) {
      Log::Error("The linked account's cloud record is refused: {}", *fault);
      return Fail();
    }
    linkedId = cloud->linkedId;
    if (keep == Keep::Server) PlayerData::Live().SetDataSync(*cloud);
    LogInToOldAccount();
  };
  VConnection::GetData(playerId, {this, take}, {this, &DataChoice::Fail});
}

std::optional<std::string_view> DataChoice::UnlinkableFault(const PlayerData* cloud) const {
  if (!cloud) return "it is empty";
  if (cloud->linkedId.empty()) return "it names no account to log in to";
  if (cloud->linkedId == localData.linkedId) return "it names no account but this device's own";
  return std::nullopt;
}

void DataChoice::LogInToOldAccount() {
  LoginController::Get().LoginPlayFab(localData.linkedId, {this, &DataChoice::RedirectOldAccount}, OnFailure(), true);
}

void DataChoice::RedirectOldAccount() {
  PlayerData redirect = localData;
  redirect.linkedId = linkedId;
  VConnection::UpdateDataQuick(VConnection::kPlayerDataKey, redirect.ToJson(),
                               {this, &DataChoice::LogInToLinkedAccount}, OnFailure());
}

void DataChoice::LogInToLinkedAccount() {
  LoginController::Get().LoginPlayFab(linkedId, {this, &DataChoice::Settle}, OnFailure(), true);
}

void DataChoice::Settle() {
  UseProfile::SetPlayFabId(playerId);
  UseProfile::SetLinkedId(linkedId);
  if (keep == Keep::Server) return ended.RunOnce(true);

  PlayerData::Live().InitData();
  PlayerData::Live().SaveToCloud({this, [this] { ended.RunOnce(true); }}, {this, &DataChoice::Fail}, kUploadTimeout,
                                 true);
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
}

void DataChoice::Fail() {
  // Taken out first: logging out refuses a login of ours that is still under way, which leads here again.
  const Callback<bool> report = std::exchange(ended, {});
  if (!report) return;
  // The lives are restored only while no unlimited period runs, and the server's may.
  UseProfile::SetTimeEndUnlimitedHealth(DateTime::Min());
  PlayerData::Live().SetDataSync(localData);
  UseProfile::SetLinkedId(oldLinkedId);
  UseProfile::SetPlayFabId(oldPlayerId);
  LoginController::Get().LogOut();
  // The other account's name and picture may be on show already.
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
  report(false);
}

}  // namespace pelmora
