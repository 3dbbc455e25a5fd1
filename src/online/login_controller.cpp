/*
 * Runs one login attempt at a time and settles which copy of the player's record wins.
 * LoginPlayFab opens an attempt or joins the one under way; Send asks the backend, and
 * LoginSuccess then uploads a new account, downloads the cloud record for Merge, or finishes at
 * once when this run is already reconciled. Merge may send the attempt round again under a linked
 * id. An attempt that is not replaced ends in LoginSuccessHandle or Refuse, which take the waiting
 * actions out before running them. The connection flag lives in ThisRun, and the reconciled flag
 * in the live PlayerData.
 */
#include "online/login_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/notices/event_bus.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/helper_players.h"
#include "foundation/util/keys/scene_name.h"
#include "online/facebook_and_play_fab_manager.h"
#include "online/player_data.h"
#include "online/user_segment_config.h"
#include "online/v_connection.h"
#include "online/v_utils.h"
#include "platform/reachability/reachability.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

// A backend that never answers must not keep every later login waiting.
constexpr float kAttemptTimeout = 30;
constexpr int kDaysBetweenNameUploads = 7;
constexpr size_t kIdCharacters = 5;
constexpr int kNameDigits = 9;

// A reinstall starts again at version 0, which is also the version of a record that was uploaded only once.
bool IsCloudNewer(const PlayerData& cloud) {
  // Different versions decide alone: cloud 8 beats local 7 whatever the levels. At equal versions
  // the cloud wins only just after a reinstall and with a higher level, such as level 12 against
  // level 1 with both at version 0. Otherwise a tie keeps the local record.
  if (cloud.version != UseProfile::VersionData()) return cloud.version > UseProfile::VersionData();
  return UseProfile::IsReInstallSyncData() && cloud.currentLevel > UseProfile::CurrentLevel();
}

void SendNameAndAvatarWhenDue() {
  const DateTime now = Clock::DeviceNow();
  if ((now - UseProfile::LastTimeSyncName()).TotalDays() < kDaysBetweenNameUploads) return;
  // The date is stored as the uploads are sent, without waiting for their answers, so the next
  // ones fall due seven days from now however these end.
  UseProfile::SetLastTimeSyncName(now);
  LoginController::SaveName();
  Backend::Get().UpdateAvatarUrl(UseProfile::AvatarLink());
}

}  // namespace

// The composition root must have named the instance before the first call.
LoginController& LoginController::Get() { return *ThisRun().instance; }

bool LoginController::IsSyncingData() { return PlayerData::Live().isSyncData; }

// Counts in UTF-8 characters, not bytes, so no character is cut in half. "AB12CD" gives "DC21B",
// and an id shorter than five characters is reversed whole: "AB" gives "BA".
std::string LoginController::GetLastFiveCharOfId(std::string_view id) {
  if (id.empty()) return "00000";
  const size_t length = Utf8Length(id);
  std::string reversed;
  for (size_t i = 1; i <= std::min(kIdCharacters, length); ++i) reversed += Utf8Substr(id, length - i, 1);
  return reversed;
}

void LoginController::SaveName(const std::string& name, Action onFail) {
  // With an empty name the stored one stays and is sent again, which is how the periodic upload
  // uses this method.
  if (!name.empty()) UseProfile::SetNamePlayer(name);
  // The failure callback keeps the owner of onFail, so its lifetime still follows the caller's
  // object and not this call.
  Backend::Get().UpdateDisplayName(UseProfile::NamePlayer(), {}, {onFail.GetOwner(), onFail});
}

void LoginController::Init() {
  // The old attempt has to end first, or LoginPlayFab below would merely join it. Clearing the
  // flag then makes LoginSuccess download the cloud record again.
  Refuse();
  PlayerData::Live().isSyncData = false;
  LoginPlayFab();
}

void LoginController::LoginPlayFab(Action onLoginSuccess, Action onError) {
  LoginPlayFab(VUtils::GetDeviceId(), std::move(onLoginSuccess), std::move(onError), false);
}

void LoginController::ReLoginPlayFab(Action onLoginSuccess, Action errorAction, Action onLoadConfigDone) {
  LoginPlayFab(std::move(onLoginSuccess), std::move(errorAction));
  // Set after the call because the attempt may only just have been made. A later caller's action
  // replaces an earlier one's; an empty one leaves it in place.
  if (onLoadConfigDone) attempt->onLoadConfigDone = std::move(onLoadConfigDone);
}

void LoginController::LoginPlayFab(const std::string& customID, Action onLoginSuccess, Action onError,
                                   bool isLoginOtherAccount) {
  // Joining ignores customID, as the request is already out. Replacing the attempt destroys the
  // old one with its waiting lists, and its timeout and backend callbacks, bound to it, fall
  // silent.
  if (!attempt || isLoginOtherAccount) {
    attempt = std::make_unique<Attempt>();
    // The timeout belongs to the attempt, so it does nothing once the attempt has ended. It also
    // covers every further id that Adopt tries: they share the same 30 seconds.
    Routines::After(RealSeconds(kAttemptTimeout), InAttempt(&LoginController::LogOut));
    // The lines below still use the attempt, so this relies on the backend answering after the
    // call has returned.
    Send(customID);
  }
  attempt->onLoginSuccess.push_back(std::move(onLoginSuccess));
  attempt->onLoginFail.push_back(std::move(onError));
}

void LoginController::LogOut() {
  // The state is cleared before Refuse, since a failure action may look at it or start a new
  // login.
  ThisRun().isConnected = false;
  Backend::Get().LogOut();
  Refuse();
}

// The controller outlives its attempts.
Action LoginController::InAttempt(void (LoginController::*step)()) {
  // Needs a live attempt. The step is owned by that attempt, so it is dropped if the attempt ends
  // first.
  return {*attempt, [this, step] { (this->*step)(); }};
}

void LoginController::Send(const std::string& customId) {
  // Remembered before the request goes out, so that Adopt can recognise an id that has already
  // been used.
  attempt->triedIds.insert(customId);
  Backend::Get().LoginWithCustomId(customId, {*attempt, [this](const BackendLogin& result) { LoginSuccess(result); }},
                                   {*attempt, [this](const BackendError& error) { RegisterError(error); }});
}

void LoginController::RegisterError(const BackendError& error) {
  Log::Warning("Login failed: {} {}", error.code, error.message);
  // The connection flag is left alone. When the login succeeded but the record download failed,
  // the run stays connected yet unreconciled, which is why LoginFBHandle checks both.
  Refuse();
}

void LoginController::LoginSuccess(const BackendLogin& result) {
  UseProfile::SetPlayFabId(result.playerId);
  if (UseProfile::NamePlayer().empty()) {
    UseProfile::SetNamePlayer(std::string(kDefaultNamePrefix) + GetLastFiveCharOfId(result.playerId));
  }
  // Must come before PushNewAccount, because SaveData fails at once while this is false.
  ThisRun().isConnected = true;
  UserSegmentConfig::LoadPlayFabConfig(attempt->onLoadConfigDone);
  if (UseProfile::FlagLink().empty()) Helper::GetCountryByIP();

  if (result.isNewlyCreated) return PushNewAccount();
  // The record was already reconciled in this run, so a repeated login skips the download and
  // keeps the local data.
  if (PlayerData::Live().isSyncData) {
    Routines::After(NextFrame(), InAttempt(&LoginController::LoginSuccessHandle));
    return;
  }
  VConnection::GetData(result.playerId, {*attempt, [this](const PlayerData* cloud) { Merge(cloud); }},
                       {*attempt, [this](const BackendError& error) { RegisterError(error); }});
}

// The extra digit makes it less likely that the default name is taken.
void LoginController::PushNewAccount() {
  const std::string name = UseProfile::NamePlayer();
  // Splits the name before its last five characters. "Bird#DC21B" has ten, so the head is "Bird#"
  // and a drawn 7 gives "Bird#7DC21B". A name of five characters or fewer has an empty head and
  // gets the digit in front.
  const size_t head = Utf8Length(name) - std::min(kIdCharacters, Utf8Length(name));
  SaveName(Utf8Substr(name, 0, head) + std::to_string(Random::Range(0, kNameDigits)) + Utf8Substr(name, head));

  // The same step serves success and failure, so a new account completes its login even when the
  // first upload fails. SaveName has already stored the name, so the record collected here carries
  // it.
  const Action complete = InAttempt(&LoginController::LoginSuccessHandle);
  PlayerData::Live().SaveData(complete, complete, true, true);
}

void LoginController::Merge(const PlayerData* cloud) {
  // A record that names another id is only a pointer to the account that holds the player's data,
  // so it is followed before any versions are compared. A null cloud means there is no record, and
  // the local one is uploaded below.
  if (cloud && !cloud->linkedId.empty() && cloud->linkedId != VUtils::GetDeviceId()) return Adopt(cloud->linkedId);

  if (cloud && IsCloudNewer(*cloud)) {
    PlayerData::Live().SetDataSync(*cloud);
    // The level read here is already the cloud's, since SetDataSync has written the saves.
    if (UseProfile::CurrentLevel() > 1) GameController::Instance()->LoadScene(SceneName::HOME_SCENE);
  } else {
    // The login does not wait for this upload, and its result is not reported.
    PlayerData::Live().SaveData({}, {}, true, true);
  }
  // Cleared only after IsCloudNewer has read it. From then on equal versions keep the local
  // record.
  UseProfile::SetIsReInstallSyncData(false);
  LoginSuccessHandle();
}

void LoginController::Adopt(const std::string& linkedId) {
  // If the record under A links to B and the one under B links back to A, the second hop finds A
  // among the tried ids and gives up instead of circling until the timeout.
  if (attempt->triedIds.contains(linkedId)) {
    Log::Warning("Login failed: the cloud records lead to each other");
    return LogOut();
  }
  ThisRun().isConnected = false;
  UseProfile::SetLinkedId(linkedId);
  // Continues the same attempt, so the callers who wait are answered by the login to the linked
  // account.
  Send(linkedId);
}

// The old name goes out before the waiting actions, one of which may send a new one or start another login.
void LoginController::LoginSuccessHandle() {
  PlayerData::Live().isSyncData = true;
  // The list is moved out and the attempt dropped before any action runs, so an action that logs
  // in again opens a new attempt instead of joining a finished one or changing the list being
  // walked.
  const std::vector<Action> waiting = std::move(attempt->onLoginSuccess);
  attempt.reset();
  SendNameAndAvatarWhenDue();
  // A login may have given the player a name, or brought one from the cloud.
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
  for (const Action& action : waiting) action();
}

// Does nothing without an attempt, so LogOut and Init may call it at any time. As on success, the
// attempt is gone before the actions run.
void LoginController::Refuse() {
  if (!attempt) return;
  const std::vector<Action> waiting = std::move(attempt->onLoginFail);
  attempt.reset();
  for (const Action& action : waiting) action();
}

// GameCenter matches neither line and does nothing.
void LoginController::Login(TypeLogin typeLogin) {
  if (typeLogin == TypeLogin::FB) LoginFBHandle();
  if (typeLogin == TypeLogin::GG) OnClickLoginGoogle();
}

void LoginController::LoginFBHandle() {
  // Nothing happens while offline or when the player is already logged in through a service.
  if (!Reachability::Get().IsReachable() || UseProfile::IsLoggedInByFBorGG()) return;
  // The data choice that may follow relies on a record that has been reconciled.
  if (!ThisRun().isConnected || !IsSyncingData()) {
    return LoginPlayFab({this, [this] { facebookAndPlayFabManager->LogOnFacebook(); }});
  }
  facebookAndPlayFabManager->LogOnFacebook({this, [] { EventBus::Post(EventID::ON_LOGIN_GG_OR_FB_COMPLETE); }});
}

}  // namespace pelmora
