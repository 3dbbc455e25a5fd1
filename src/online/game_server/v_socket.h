#pragma once

#include <fmt/format.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/signal.h"
#include "engine/system/run_records.h"
#include "engine/time/routine.h"
#include "foundation/profile/stored.h"
#include "online/game_server/json_dot_net_encoder.h"
#include "online/game_server/messages.h"
#include "online/game_server/socket_manager.h"
#include "online/profile_model.h"

namespace pelmora {

// The end of one login, shared by everyone who asked for it while it ran; one who asks after it ended hears the end
// at once.
class LoginOutcome {
 public:
  void Then(Action succeeded, Callback<const VException&> failed = {});
  void Succeed();
  void Fail(const VException& failure);
  bool IsOver() const { return isOver; }

 private:
  bool isOver = false;
  std::optional<VException> failure;
  std::vector<std::pair<Action, Callback<const VException&>>> waiting;
};

// NOLINTBEGIN(readability-identifier-naming): the game server's established names, listed in docs/glossary.md.
// The client of the game server: a Socket.IO connection over WebSocket, the device's login, requests with their
// replies, and the server's pushes. Nothing in the game starts it; a developer can, against a server of their own.
class VSocket : public Object {
 public:
  enum class ConnectState {
    INITIAL = 0,
    ACTION_CONNECTED = 1,
    ACTION_DISCONNECTED = 2,
    ACTION_RECONNECTED = 3,
    ACTION_RESCONNECTING = 4
  };
  enum class Server { Publish = 0, Test = 1 };
  enum class ELoginState { LOGINED = 0, LOGOUT = 1, BANNED = 2 };

  static constexpr std::string_view TAG = "VSocket";
  static constexpr std::string_view REMOTECONFIG_RESPONSE = "REMOTECONFIG_RESPONSE";
  static constexpr std::string_view DATA_CHANGED_RESPONSE = "DATA_CHANGED_RESPONSE";
  static constexpr std::string_view ON_USER_LOGIN = "ON_USER_LOGIN";
  // The addresses built in for the two slots: none, so that only the settings name a server.
  static constexpr std::string_view server = "";
  static constexpr std::string_view server_test = "";
  // When this preference holds a key, a reload of the backend's configuration may ask for a new connection.
  static constexpr std::string_view kSavedKeyPreference = "5f2b8c1e9a7d4630b1e8c2f47a9d03e6";
  // How long a login waits for the connection, in real seconds.
  static constexpr double kConnectWait = 10;
  static constexpr double kLoginWait = 30;
  // The manager's limit on one connection, in real seconds.
  static constexpr double kConnectionTimeout = 60;
  static constexpr std::string_view kPackageName = "com.vexlo.pelmora";

  static VSocket& Instance();
  // Ends the connection and forgets every state of this run, as a new run would start.
  static void Forget();

  // The server slot to connect to, 0 or 1.
  PELMORA_STORED(int, CurrentServer, "SERVER_INDEX", 0, Versioning::Uncounted);

  void Init();
  void Connect(const std::string& serverUri);
  // Hands over the first socket of the run, once: at once when it has been made, else when it is. A later socket is
  // not told of, and a socket that has gone reads as none.
  static void SocketSubject(Callback<const Ref<SocketManager>&> then);
  // Runs `connected` once the connection is up: at once when it is.
  void Connected(Action connected);
  void ReconnectServer();
  // Picks the other slot of the one named.
  void ChangeServer(int sv);
  // Ends the connection, if there is one.
  static void Close();
  static bool IsPlaying();
  static bool IntenetAvaiable();

  // The two server addresses, from the settings. Both are empty unless the settings give one.
  std::map<Server, std::string> ServerList;

  ConnectState CurrentConnectState() const { return connectState; }
  ELoginState LoginState() const { return loginState; }
  bool IsLogined() const { return loginState == ELoginState::LOGINED; }
  bool IsLogining() const { return Logining; }
  bool IsMultiDevice() const { return multi_device; }
  SocketManager* Manager() const { return socketManager.get(); }
  // What went to and came from the server lately, by message name and status, for a developer to read.
  const std::deque<std::string>& RecentMessages() const { return recentMessages; }

  // Login.
  std::shared_ptr<LoginOutcome> SendLoginRequest(bool showLoading);
  static MobileLoginRequest LoginRequest();
  void OnLoginSucess(const MessageResponse& reply);
  void OnLogin(const ProfileModel& profile);
  // A login asks nothing more of the game yet.
  void DoLoginAction(const ProfileModel& /*profile*/) {}
  void OnLoginError(const std::optional<VError>& error, bool showLoading);
  void OnMultipleDevice();
  // Google sign-in is not offered on this platform, so there is nothing to start.
  void LoginGoogle() {}
  void OnLoginGoogle(const std::string& ID, const std::string& DisplayName, const std::string& ImageUrl,
                     const std::string& authCode);
  void HandleConfirmDataLocal_GG();
  void HandleConfirmDataSever_GG();

  // Sending. A callback that is not given is skipped.
  void SendMsg(const MessageData& envelope, Callback<const MessageResponse&> success, Callback<const VError&> error);
  template <class Request>
  void SendMessageP(const Request& request, Callback<const MessageResponse&> success, Callback<const VError&> error) {
    if (!IntenetAvaiable()) return error(OfflineError());
    SendMsg(MessageData::From(request), std::move(success), std::move(error));
  }
  // The time-out arguments are kept for callers, and not used.
  template <class Request>
  void SendMessage(const Request& request, Callback<const MessageResponse&> success, Callback<const VError&> error,
                   float /*timeout*/ = 0, Action /*timeOutCallback*/ = {}) {
    if (!IsLogined()) return error(NotLoggedInError());
    SendMessageP(request, std::move(success), std::move(error));
  }
  template <class Request>
  void SendMessageAsync(const Request& request) {
    if (!IsLogined() || !socketManager) return;
    socketManager->Emit("msgAsync", {ToJson(MessageData::From(request))});
  }
  // The reply is read as `Reply`; on success, its body is read again as `Reply`.
  template <class Reply, class Request>
  void SendMessageP(const Request& request, Callback<const Reply&> success, Callback<const VError&> error) {
    EmitForReply<Reply>(request.Route, ToJson(MessageData::From(request)), /*readBody=*/true, success, error);
  }
  // The request goes out bare, and the whole reply comes back.
  template <class Reply, class Request>
  void SendMessageC(const Request& request, Callback<const Reply&> success, Callback<const VError&> error) {
    EmitForReply<Reply>(request.Route, ToJson(request), /*readBody=*/false, success, error);
  }

  // The call as an outcome of its own, which fails by itself after `timeout` seconds and then calls
  // `timeOutCallback`. The callbacks run as the answer comes, whether or not the time has run out.
  template <class Request>
  std::shared_ptr<LoginOutcome> SendMessageT(const Request& request, Callback<const MessageResponse&> success,
                                             Callback<const VError&> error, float timeout,
                                             Action timeOutCallback = {}) {
    auto outcome = std::make_shared<LoginOutcome>();
    if (!IsLogined()) {
      error(NotLoggedInError());
      outcome->Fail(VException(NotLoggedInError()));
      return outcome;
    }
    SendMessageP(request,
                 {this,
                  [outcome, success](const MessageResponse& reply) {
                    success(reply);
                    outcome->Succeed();
                  }},
                 {this, [outcome, error](const VError& failure) {
                    error(failure);
                    outcome->Fail(VException(failure));
                  }});
    AfterWallSeconds(timeout, {this, [outcome, timeOutCallback] {
                                 if (outcome->IsOver()) return;
                                 outcome->Fail(VException(TimedOutError()));
                                 timeOutCallback();
                               }});
    return outcome;
  }

  // Logs in when need be (for at most 30 s), then sends the request and reads the reply's body as `Reply`. With
  // `showLoading`, the waiting overlay stands until the end. After `timeout` seconds the call fails; a caller whose
  // owner is gone hears nothing.
  template <class Reply, class Request>
  void SendMessage(const Request& request, float timeout, bool showLoading, Callback<const Reply&> delivered,
                   Callback<const VException&> failed) {
    SendAfterLogin<Reply>(request, timeout, showLoading, /*isBare=*/false, std::move(delivered), std::move(failed));
  }
  // The same with the bare request, and the whole reply delivered.
  template <class Reply, class Request>
  void SendMessageChat(const Request& request, float timeout, bool showLoading, Callback<const Reply&> delivered,
                       Callback<const VException&> failed) {
    SendAfterLogin<Reply>(request, timeout, showLoading, /*isBare=*/true, std::move(delivered), std::move(failed));
  }

  // Socket events.
  void OnConnect();
  void OnDisconnect();
  void OnReconnecting();
  // A reconnection raises "connect" right after, which logs in again; this one has nothing to add.
  void OnReconnect() {}
  void OnMessageAsyn(const SocketArgs& args);
  void OnServerData(const SocketArgs& args);
  void OnSceneLoaded(const std::string& scene);

  // Every successful login.
  Signal<> OnLoginSuccess;
  // Every connection made.
  Signal<> ConnectSubject;
  bool lb_reopen_game = false;

 private:
  template <class Reply>
  void EmitForReply(const std::string& route, Json argument, bool readBody, Callback<const Reply&> success,
                    Callback<const VError&> error) {
    if (!socketManager) return error(OfflineError());
    Note("sent " + argument["Name"].AsString());
    socketManager->Emit(route, {std::move(argument)},
                        {this, [this, readBody, success, error](const SocketArgs& args) {
                           const std::optional<Reply> reply = ReadReply<Reply>(args);
                           Note(reply ? fmt::format("reply {} status {}", reply->Name, reply->Status) : "empty reply");
                           if (!reply) return error(VError{});
                           if (!reply->IsSuccess()) return error(reply->ErrorOrEmpty());
                           if (!readBody) return success(*reply);
                           Reply body;
                           FromJson(reply->Body, body);
                           success(body);
                         }});
  }
  template <class Reply, class Request>
  void SendAfterLogin(const Request& request, float timeout, bool showLoading, bool isBare,
                      Callback<const Reply&> delivered, Callback<const VException&> failed) {
    // The login step has a limit of its own.
    auto login = std::make_shared<LoginOutcome>();
    login->Then({this, [this, request, timeout, showLoading, isBare, delivered,
                        failed] { SendForReply<Reply>(request, timeout, showLoading, isBare, delivered, failed); }},
                failed);
    AfterWallSeconds(kLoginWait, {this, [login] { login->Fail(VException(TimedOutError())); }});
    SendLoginRequest(showLoading)
        ->Then({this, [login] { login->Succeed(); }},
               {this, [login](const VException& failure) { login->Fail(failure); }});
  }
  template <class Reply, class Request>
  void SendForReply(const Request& request, float timeout, bool showLoading, bool isBare,
                    Callback<const Reply&> delivered, Callback<const VException&> failed) {
    auto call = std::make_shared<LoginOutcome>();
    call->Then({this, [] {}}, std::move(failed));
    if (showLoading) ShowWaitingFor(timeout);
    AfterWallSeconds(timeout, {this, [call] { call->Fail(VException(TimedOutError())); }});
    const auto answered = [call, showLoading, delivered](const Reply& reply) {
      if (showLoading) HideWaiting();
      if (call->IsOver()) return;
      call->Succeed();
      delivered(reply);
    };
    const auto refused = [call, showLoading](const VError& failure) {
      if (showLoading) HideWaiting();
      call->Fail(VException(failure));
    };
    if (isBare) {
      SendMessageC<Reply>(request, {this, answered}, {this, refused});
    } else {
      SendMessageP<Reply>(request, {this, answered}, {this, refused});
    }
  }
  static RoutineHandle AfterWallSeconds(double seconds, Action action);
  static VError TimedOutError();
  static void ShowWaitingFor(float seconds);
  static void HideWaiting();
  static VError OfflineError();
  static VError NotLoggedInError();
  void FailLogin(const VError& error, bool showLoading);
  void Note(std::string line);
  void ShowWarning(const std::string& message);

  // The first socket of the run, once there is one, and who waits for it; and the client of the run, once it is
  // asked for, which goes first when the run ends.
  struct Run {
    std::optional<Ref<SocketManager>> firstSocket;
    std::vector<Callback<const Ref<SocketManager>&>> waitingForSocket;
    std::unique_ptr<VSocket> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
  static void PostSocket(SocketManager& socket);

  std::unique_ptr<SocketManager> socketManager;
  ConnectState connectState = ConnectState::INITIAL;
  ELoginState loginState = ELoginState::LOGOUT;
  std::shared_ptr<LoginOutcome> loginAsyncSubject;
  bool Logining = false;
  // Whether a player waits for the running login with the waiting overlay up.
  bool isLoginWatched = false;
  std::optional<VError> last_tornelException;
  bool multi_device = false;
  bool isListening = false;
  std::vector<Action> waitingForConnection;
  std::unique_ptr<Object> configSubscription;
  std::deque<std::string> recentMessages;
};
// NOLINTEND(readability-identifier-naming)

}  // namespace pelmora
