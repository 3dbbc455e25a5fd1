/*
 * Keeps one connection to the game server, logs the device in over it, and hands replies and
 * pushes to their receivers. Init chooses an address and Connect wires the socket's events; the
 * "connect" event then starts a login or lets a waiting one go on. Everyone who asks during a
 * login shares one LoginOutcome, and late callbacks compare the outcome they began with to the
 * current one before they act. A lost connection logs the client out, so the next "connect" logs
 * in again.
 */
#include "online/game_server/v_socket.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/keyring.h"
#include "engine/storage/prefs.h"
#include "engine/system/device.h"
#include "engine/system/settings.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/keys/scene_name.h"
#include "foundation/util/keys/string_helper.h"
#include "online/context.h"
#include "online/game_server/pardle_error_codes.h"
#include "online/game_server/user_data_services.h"
#include "online/game_server/v_services.h"
#include "platform/reachability/reachability.h"
#include "services/config/config.h"
#include "services/config/remote_config_controller.h"
#include "shell/game_services.h"
#include "shell/popups/box_controller.h"
#include "shell/popups/confirm_box.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

std::string CheckInternetText() { return Localize("lb_check_internet_v2"); }

// A wait of the client, in real seconds: the setting of that name under "gameServer.timeouts", else the fall-back.
double TimeoutSetting(std::string_view name, double fallback) {
  const Json value = Settings::Get(fmt::format("gameServer.timeouts.{}", name));
  // Zero, a negative number or a value that is no number gives the fall-back, so a setting of 0
  // does not mean "no wait": "connection" at 0 still waits 60 s.
  return value.IsNumber() && value.AsDouble() > 0 ? value.AsDouble() : fallback;
}

// What the server said with a connection's end: its first argument, and the second when there is one.
std::string ReasonOf(const SocketArgs& args) {
  std::string reason = args.empty() ? "no reason given" : args[0].AsString(args[0].Dump());
  // Arguments "a" and "b" read as "a (b)".
  if (args.size() > 1) reason += fmt::format(" ({})", args[1].AsString(args[1].Dump()));
  return reason;
}

// A login's reply must carry the account: a body that is no profile is no login.
std::optional<ProfileModel> ProfileIn(const MessageResponse& reply) {
  ProfileModel profile;
  // An object that parses but has an empty VId is refused too, since the id is what marks an
  // account.
  if (!reply.Body.IsObject() || !FromJson(reply.Body, profile) || profile.VId.empty()) return std::nullopt;
  return profile;
}

constexpr size_t kRecentMessages = 12;
// The reason of an end that this client asked for.
constexpr std::string_view kClientDisconnect = "io client disconnect";

void LogConnectionEnd(const SocketArgs& args) {
  const std::string reason = ReasonOf(args);
  // The whole text must match: the same reason with a second argument becomes "io client
  // disconnect (...)" and is logged as a warning.
  if (reason == kClientDisconnect) {
    Log::Debug("The client left the game server");
  } else {
    Log::Warning("The game server connection ended: {}", reason);
  }
}

}  // namespace

// While the login runs, the pair is queued; once it is over, the callback that fits its end runs
// before this returns. Callers must therefore be ready for a call from inside Then.
void LoginOutcome::Then(Action succeeded, Callback<const VException&> failed) {
  if (!isOver) {
    waiting.emplace_back(std::move(succeeded), std::move(failed));
  } else if (failure) {
    failed(*failure);
  } else {
    succeeded();
  }
}

void LoginOutcome::Succeed() {
  // The first end wins. Timers that are not cancelled rely on this: a time-out that comes after a
  // success changes nothing.
  if (isOver) return;
  isOver = true;
  // The flag is set and the list moved out before the first callback, so one that calls Then again
  // is answered at once and does not grow the list being walked.
  for (auto& [succeeded, failed] : std::exchange(waiting, {})) succeeded();
}

void LoginOutcome::Fail(const VException& given) {
  if (isOver) return;
  isOver = true;
  failure = given;
  for (auto& [succeeded, failed] : std::exchange(waiting, {})) failed(*failure);
}

VSocket& VSocket::Instance() {
  std::unique_ptr<VSocket>& instance = ThisRun().instance;
  // This makes the client without connecting it; Init does that.
  if (!instance) instance = std::make_unique<VSocket>();
  return *instance;
}

void VSocket::Forget() {
  // Close finds the client through the run's record, so it must come before the reset.
  Close();
  ThisRun().instance.reset();
  VObservable::Reset();
}

// May be called again: the addresses are read afresh, while the listeners below are added once. An
// open connection is kept, as Connect does not replace it.
void VSocket::Init() {
  loginState = ELoginState::LOGOUT;
  ServerList[Server::Publish] = Settings::Text("gameServer.publish");
  ServerList[Server::Test] = Settings::Text("gameServer.test");
  // A stored index other than 1 falls back to slot 0, the Publish address.
  Connect(ServerList[static_cast<Server>(CurrentServer() == 1 ? 1 : 0)]);
  if (isListening) return;
  isListening = true;
  Scenes::loaded.Listen({this, &VSocket::OnSceneLoaded});
  configSubscription = GameUtils::Stream<ReloadPlayfabConfig>{}.Subscribe(
      {this, [this] {
         // The remote switch is off by default, and the preference must hold a key as well;
         // otherwise a reload of the configuration leaves the connection alone.
         if (VRemoteConfig::PlayfabBoolConfig("reload_data_savedKey", false) &&
             !Prefs::GetString(kSavedKeyPreference).empty()) {
           ReconnectServer();
         }
       }});
}

void VSocket::Connect(const std::string& serverUri) {
  // An open manager is kept even when `serverUri` names another server. To move to another
  // address, the old manager must go first, as ReconnectServer does.
  if (!socketManager || !socketManager->IsOpen()) {
    socketManager = std::make_unique<SocketManager>(
        serverUri, SocketOptions{.reconnection = true,
                                 .timeout = TimeoutSetting("connection", kConnectionTimeout),
                                 .encoder = &JsonDotNetEncoder::Shared()});
    // Those who wait for the run's first socket get it before it opens and before the handlers
    // below are added.
    PostSocket(*socketManager);
    socketManager->On("connect", {this, &VSocket::OnConnect});
    socketManager->On("disconnect", {this, &VSocket::OnDisconnect});
    socketManager->On("reconnecting", {this, &VSocket::OnReconnecting});
    socketManager->On("reconnect", {this, &VSocket::OnReconnect});
    socketManager->On("msgAsync", {this, &VSocket::OnMessageAsyn});
    socketManager->On("connect_error",
                      {this, [](const SocketArgs& args) { Log::Error("connect_error: {}", ReasonOf(args)); }});
    socketManager->On("connect_timeout", {this, [](const SocketArgs& args) {
                                            Log::Error("connect_timeout: no answer within {} ms", ReasonOf(args));
                                          }});
    // A second handler for the same event: OnDisconnect takes no arguments, so the reason is
    // logged here.
    socketManager->On("disconnect", {this, &LogConnectionEnd});
  }
  // The handlers are in place before the opening, so that no event of a new connection is missed.
  socketManager->Open();
}

void VSocket::SocketSubject(Callback<const Ref<SocketManager>&> then) {
  Run& run = ThisRun();
  if (run.firstSocket) return then(*run.firstSocket);
  run.waitingForSocket.push_back(std::move(then));
}

void VSocket::PostSocket(SocketManager& socket) {
  Run& run = ThisRun();
  if (run.firstSocket) return;
  // The socket is stored before the waiting callbacks run, so one that calls SocketSubject again
  // gets it at once and does not join the queue.
  run.firstSocket = Ref(socket);
  for (const auto& then : std::exchange(run.waitingForSocket, {})) then(*run.firstSocket);
}

// Waiting actions stay queued through a disconnect until the next "connect". An action that may be
// out of date by then must check that itself, as the login's does.
void VSocket::Connected(Action connected) {
  if (connectState == ConnectState::ACTION_CONNECTED) return connected();
  waitingForConnection.push_back(std::move(connected));
}

// Drops the account and the connection, then connects to the slot stored now.
void VSocket::ReconnectServer() {
  Context::SetCurrentUserPlayfabProfile(std::nullopt);
  loginState = ELoginState::LOGOUT;
  if (socketManager) {
    socketManager->Close();
    // Without a manager, Connect has to build a new one, with the address chosen below.
    socketManager.reset();
  }
  // Set after the closing, so that a disconnect raised by it does not have the last word. From
  // here Connected queues its actions until the new connection is up.
  connectState = ConnectState::INITIAL;
  Connect(ServerList[static_cast<Server>(CurrentServer() == 1 ? 1 : 0)]);
}

// Given 0 it stores 1, and given another value it stores 0. Just the choice is stored; the running
// connection stays until ReconnectServer is called.
void VSocket::ChangeServer(int sv) { SetCurrentServer(sv == 0 ? 1 : 0); }

void VSocket::Close() {
  // Reads the record and not Instance(), which would make a client just to close it.
  const std::unique_ptr<VSocket>& instance = ThisRun().instance;
  if (instance && instance->socketManager) instance->socketManager->Close();
}

bool VSocket::IsPlaying() { return Scenes::Current() == SceneName::GAME_PLAY; }

bool VSocket::IntenetAvaiable() { return Reachability::Get().IsReachable(); }

// Returns an outcome in each case: one already ended when the client is logged in, the shared one
// while a login runs, else a new one. A new login waits for the connection, sends the request and
// waits for the reply, with a limit on both waits.
std::shared_ptr<LoginOutcome> VSocket::SendLoginRequest(bool showLoading) {
  if (IsLogined()) {
    auto done = std::make_shared<LoginOutcome>();
    done->Succeed();
    return done;
  }
  if (showLoading) WaitingBox::Setup().ShowWaiting(WaitingBox::kDefaultTimeout);
  // A player who joins a login that is already running waits for its end as its first caller does.
  isLoginWatched = isLoginWatched || showLoading;
  if (Logining) return loginAsyncSubject;

  loginAsyncSubject = std::make_shared<LoginOutcome>();
  // Both are set before the first step that can fail, because FailLogin ends the outcome held in
  // `loginAsyncSubject` and clears this flag.
  Logining = true;
  if (!IntenetAvaiable()) {
    FailLogin(OfflineError(), showLoading);
    return loginAsyncSubject;
  }
  // The first of the two to come settles the wait for the connection.
  auto waited = std::make_shared<bool>(false);
  // Kept to tell this login from a later one: after a disconnect a new login puts another outcome
  // in `loginAsyncSubject`, and the callbacks of this one then drop out.
  const auto login = loginAsyncSubject;
  // With a connection after 4 s, `waited` is set and the timer does nothing at 10 s. With one
  // after 12 s, the login has failed at 10 s and the queued action returns without sending.
  AfterWallSeconds(kConnectWait, {this, [this, waited, login, showLoading] {
                                    if (std::exchange(*waited, true) || login != loginAsyncSubject) return;
                                    FailLogin(VError(VErrorCode::ServerDown, "ServerDown"), showLoading);
                                  }});
  Connected({this, [this, waited, login, showLoading] {
               if (std::exchange(*waited, true) || login != loginAsyncSubject || login->IsOver()) return;
               // While the state stays BANNED, the server is not asked again; the refusal saved by
               // OnLoginError is given once more.
               if (loginState == ELoginState::BANNED && last_tornelException) {
                 FailLogin(*last_tornelException, showLoading);
                 return;
               }
               // A reply that never comes ends the login as a server that is down does, and frees the next.
               AfterWallSeconds(TimeoutSetting("loginReply", kLoginWait),
                                {this, [this, login, showLoading] {
                                   // The timer is not cancelled by a reply, so it first checks
                                   // that this login is still the current one and still running.
                                   if (login != loginAsyncSubject || login->IsOver()) return;
                                   Note("the login got no answer");
                                   Log::Warning("The game server did not answer the login");
                                   FailLogin(VError(VErrorCode::ServerDown, "ServerDown"), showLoading);
                                 }});
               // The error callback can run before this call returns, when the network is
               // unreachable or there is no manager.
               SendMessageP(LoginRequest(),
                            {this,
                             [this, login, showLoading](const MessageResponse& reply) {
                               if (login != loginAsyncSubject || login->IsOver()) return;
                               if (!ProfileIn(reply)) {
                                 Log::Warning("The game server's login reply holds no profile; the login is refused");
                                 // The error carries the default code, so OnLoginError treats it
                                 // in its default branch.
                                 return FailLogin(VError{}, showLoading);
                               }
                               OnLoginSucess(reply);
                               if (showLoading || std::exchange(isLoginWatched, false)) {
                                 WaitingBox::Setup().HideWaiting();
                               }
                               Logining = false;
                               // Comes last, so the callbacks find the state logged in, the
                               // profile stored and the overlay already hidden.
                               login->Succeed();
                             }},
                            {this, [this, login, showLoading](const VError& error) {
                               if (login != loginAsyncSubject || login->IsOver()) return;
                               FailLogin(error, showLoading);
                             }});
             }});
  return loginAsyncSubject;
}

void VSocket::FailLogin(const VError& error, bool showLoading) {
  // This copy keeps the outcome alive while its callbacks run, since one of them may start a new
  // login and replace `loginAsyncSubject`.
  const auto login = loginAsyncSubject;
  OnLoginError(error, showLoading || std::exchange(isLoginWatched, false));
  // Cleared before the callbacks run, so that one that tries again starts a new login and does not
  // join the one that is ending.
  Logining = false;
  if (login) login->Fail(VException(error));
}

MobileLoginRequest VSocket::LoginRequest() {
  MobileLoginRequest request;
  request.OS = Device::Platform();
  request.Platform = 0;
  request.AppVersion = Config::versionCode;
  request.PackageName = std::string(kPackageName);
  request.DataVersion = UserDataServices::DataChangeCount();
  return request;
}

void VSocket::OnLoginSucess(const MessageResponse& reply) {
  Note("logged in");
  // The login's reply callback has already refused a reply without a profile, so the empty one
  // does not arise on that path.
  OnLogin(ProfileIn(reply).value_or(ProfileModel{}));
  OnLoginSuccess.Post();
}

void VSocket::OnLogin(const ProfileModel& profile) {
  // State and profile are set before the message and the stream go out, because listeners may ask
  // IsLogined or VServices straight away.
  loginState = ELoginState::LOGINED;
  Context::SetCurrentUserPlayfabProfile(profile);
  GameUtils::RaiseMessage(profile);
  VObservable::ThisRun().VLoginObservable.Post(profile);
}

void VSocket::Note(std::string line) {
  recentMessages.push_back(std::move(line));
  // The thirteenth line pushes out the oldest.
  if (recentMessages.size() > kRecentMessages) recentMessages.pop_front();
}

void VSocket::ShowWarning(const std::string& message) {
  ConfirmBox::Setup().AddMessageYes(Localize("tit_warning"), message);
  // Takes the overlay down as well, so the branches of OnLoginError that warn need not do it
  // themselves.
  WaitingBox::Setup().HideWaiting();
}

// Sets the state for a failed login and tells the player when `showLoading` is true. Without it
// most refusals stay silent, but a ban is still recorded and acted on, and a second device still
// brings up its box.
void VSocket::OnLoginError(const std::optional<VError>& error, bool showLoading) {
  loginState = ELoginState::LOGOUT;
  // A refusal that gives no code holds the default code of a record, which names success.
  const bool hasCode = error && error->Error != VErrorCode::Success;
  Note(hasCode ? "login failed: " + ErrorCodeName(error->Error) : "login failed");
  if (!error) {
    if (showLoading) WaitingBox::Setup().HideWaiting();
    return;
  }
  switch (error->Error) {
    case VErrorCode::UnknownSource:
      if (showLoading) ShowWarning("Unknown Source");
      break;
    case VErrorCode::AccountBanned:
      loginState = ELoginState::BANNED;
      // Its data are all of it: the code of its Google login, kept apart from the preferences, goes too.
      if (error->ClearData) {
        Prefs::DeleteAll();
        Keyring::Delete(std::string(StringHelper::AUTH_CODE_GG));
      }
      // Saved for SendLoginRequest, which repeats it in place of a new request.
      last_tornelException = *error;
      if (showLoading) ShowWarning(error->ErrorMessage);
      break;
    case VErrorCode::MultiDeviceOnline:
      multi_device = true;
      // In the middle of play the box is held back; the flag makes OnSceneLoaded show it once
      // another scene is loaded.
      if (!IsPlaying()) OnMultipleDevice();
      if (showLoading) WaitingBox::Setup().HideWaiting();
      break;
    case VErrorCode::CheckInternet:
      if (showLoading) {
        // The error's own message is not shown here: the text is built anew with this method's
        // code, while the message goes to the outcome through FailLogin.
        ShowWarning(CheckInternetText() + PardleErrorCodes::GetErrorCode(FunctionCode::TornelIO_OnLoginError,
                                                                         CantConnectCode::TornelIO_NoInternet));
      }
      break;
    case VErrorCode::UpdateRequire:
      if (showLoading) ShowWarning(Localize("errorNeedUpdateNewerVersion"));
      break;
    case VErrorCode::ServerDown:
      if (showLoading) ShowWarning(Localize("lb_feature_maintenance"));
      break;
    default:
      if (!showLoading) break;
      // With no text there is nothing to show, but the overlay must still come down.
      if (error->ErrorMessage.empty()) {
        WaitingBox::Setup().HideWaiting();
      } else {
        ShowWarning(error->ErrorMessage);
      }
      break;
  }
}

void VSocket::OnMultipleDevice() {
  BoxController::Instance().isLockEscape = true;
  ConfirmBox::Setup().AddMessageYes(Localize("tit_warning"), Localize("lb_cant_play_multiple_device"),
                                    {Owner::Forever(), [] { Context::ExitGame(); }}, Localize("s_quit"));
}

void VSocket::OnLoginGoogle(const std::string& /*id*/, const std::string& displayName, const std::string& imageUrl,
                            const std::string& authCode) {
  Log::Error("Unldo Login");
  GameServices::Instance().LoadMyAvatar("");
  WaitingBox::Setup().HideWaiting();
  UseProfile::SetIsLoggedIn(true);
  // The code is a credential: it goes to the protected store only.
  UseProfile::SetAuthCodeGG(authCode);
  UseProfile::SetAvatarLink(imageUrl);
  UseProfile::SetNamePlayer(displayName);
  // The overlay hidden above goes up again for 15 s, once the player's data are stored.
  WaitingBox::Setup().ShowWaiting(15.0f);
}

void VSocket::HandleConfirmDataLocal_GG() { WaitingBox::Setup().HideWaiting(); }

void VSocket::HandleConfirmDataSever_GG() { WaitingBox::Setup().ShowWaiting(WaitingBox::kDefaultTimeout); }

// Sends one envelope and turns its reply into one of the two callbacks. It checks neither the
// network nor the login, which SendMessageP and SendMessage do before it. It sets no time limit
// either: a caller that must not wait forever needs its own timer, as the login has.
void VSocket::SendMsg(const MessageData& envelope, Callback<const MessageResponse&> success,
                      Callback<const VError&> error) {
  if (!socketManager) return error(OfflineError());
  Note("sent " + envelope.Name);
  socketManager->Emit(envelope.Route, {ToJson(envelope)},
                      {this, [this, success, error](const SocketArgs& args) {
                         const std::optional<MessageResponse> reply = ReadReply(args);
                         Note(reply ? fmt::format("reply {} status {}", reply->Name, reply->Status) : "empty reply");
                         // A reply that cannot be read gives an error with the default code; a
                         // readable refusal gives the server's own error.
                         if (!reply) return error(VError{});
                         if (reply->IsSuccess()) return success(*reply);
                         error(reply->ErrorOrEmpty());
                       }});
}

void VSocket::OnConnect() {
  // Must be set before the login is asked for: Connected then runs the login's action at once and
  // does not queue it.
  connectState = ConnectState::ACTION_CONNECTED;
  Note("connected");
  // Starts a login when none is running. When one already waits for the connection, this joins it,
  // and the loop below sends its request.
  SendLoginRequest(false);
  ConnectSubject.Post();
  for (const Action& connected : std::exchange(waitingForConnection, {})) connected();
}

void VSocket::OnDisconnect() {
  connectState = ConnectState::ACTION_DISCONNECTED;
  // Without this, SendLoginRequest would take the client for logged in at the next "connect" and
  // send nothing.
  loginState = ELoginState::LOGOUT;
  Note("disconnected");
  // Only a login that is still running fails: one that has ended keeps its end. It ends as any failed login does, so
  // that a player who waits for it sees why, and no longer waits.
  if (Logining && loginAsyncSubject && !loginAsyncSubject->IsOver()) {
    // The false does not silence a player who waits: FailLogin also looks at `isLoginWatched`.
    FailLogin(VError(VErrorCode::CheckInternet,
                     CheckInternetText() + PardleErrorCodes::GetErrorCode(FunctionCode::ButtonTeamFunctionInMainHome,
                                                                          CantConnectCode::TornelIO_NoInternet)),
              /*showLoading=*/false);
  }
  Logining = false;
  // Posted after the states are set and the login has failed, so listeners see the client logged
  // out.
  VObservable::ThisRun().Disconnect.Post();
}

void VSocket::OnReconnecting() {
  // Connected queues its actions again from here, until OnConnect runs them.
  connectState = ConnectState::ACTION_RESCONNECTING;
  Note("reconnecting");
}

// Reads a push as the same envelope as a reply and picks its handling by name. A name not listed
// here is noted and goes no further.
void VSocket::OnMessageAsyn(const SocketArgs& args) {
  const auto drop = [this] {
    Note("unreadable push");
    Log::Warning("The game server pushed a message that cannot be read");
  };
  const std::optional<MessageResponse> push = ReadReply(args);
  if (!push) return drop();
  // A body that is no record of its push is dropped too; a member of the wrong type reads as its default.
  const auto read = [&push]<class T>(T& body) { return FromJson(push->Body, body); };
  if (push->Name == REMOTECONFIG_RESPONSE) {
    RemoteConfigResponse config;
    if (!read(config)) return drop();
    Note("push " + push->Name);
    VRemoteConfig::OnLoadConfig(config.Data);
  } else if (push->Name == DATA_CHANGED_RESPONSE) {
    DataChangedResponse changed;
    if (!read(changed)) return drop();
    // The body is checked, but the push is just noted; nothing is reloaded here.
    Note("push " + push->Name);
  } else if (push->Name == ON_USER_LOGIN) {
    OnUserLogin login;
    if (!read(login)) return drop();
    Note("push " + push->Name);
    VObservable::ThisRun().OnUserLogin.Post(login);
  } else {
    Note("push " + push->Name);
  }
}

void VSocket::OnServerData(const SocketArgs& args) { VObservable::ThisRun().ServerData.Post(args); }

void VSocket::OnSceneLoaded(const std::string& /*scene*/) {
  // Shows the box that OnLoginError held back during play. Nothing here clears the flag, so the
  // box comes back with each scene loaded outside play.
  if (!IsPlaying() && multi_device) OnMultipleDevice();
}

// Wall time, since the server lives in it.
RoutineHandle VSocket::AfterWallSeconds(double seconds, Action action) {
  // Rounded to whole milliseconds: 1.5 s gives 1500. The steady clock does not jump when the
  // device's time is changed.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::llround(seconds * 1000));
  return Routines::After(Until([end] { return std::chrono::steady_clock::now() >= end; }), std::move(action));
}

// Shares its code with a server that is down; the text "TimeOut" tells the two apart.
VError VSocket::TimedOutError() { return {VErrorCode::ServerDown, "TimeOut"}; }

void VSocket::ShowWaitingFor(float seconds) { WaitingBox::Setup().ShowWaiting(seconds); }

void VSocket::HideWaiting() { WaitingBox::Setup().HideWaiting(); }

// Also given when there is no manager to send through, so it does not prove that the network is
// unreachable.
VError VSocket::OfflineError() { return {VErrorCode::CheckInternet, CheckInternetText()}; }

VError VSocket::NotLoggedInError() { return {VErrorCode::NotLogin, "NotLogin"}; }

}  // namespace pelmora
