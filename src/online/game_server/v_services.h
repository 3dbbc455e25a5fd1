#pragma once

#include "engine/core/signal.h"
#include "engine/system/run_records.h"
#include "online/game_server/messages.h"
#include "online/game_server/socket_manager.h"
#include "online/profile_model.h"

namespace pelmora {

class LoginOutcome;

// The shared event streams of the game-server client.
class VObservable {
 public:
  // The streams of one run.
  struct Run {
    // Each login's profile.
    Signal<const ProfileModel&> VLoginObservable;
    // Nothing posts to it yet.
    Signal<> VConfigReload;
    Signal<> Disconnect;
    Signal<const SocketArgs&> ServerData;
    // Nothing sets it yet.
    Observed<bool> LoginSuccess;
    Signal<const pelmora::OnUserLogin&> OnUserLogin;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  // Runs `then` once logged in: at once when the client is.
  static void LoginSubject(Action then);
  // Runs `then` once `LoginSuccess` is true: at once when it is.
  static void LoginAndDataSuccessSubject(Action then);

  static void Reset();
};

// What the current game-server profile says of the account's links, and the login as one call.
class VServices {
 public:
  static bool IsFBLinked();
  static bool IsGoogleLinked();
  static bool IsGameCenterLinked();
  static bool IsAppleLinked();
  static bool IsVerified();
  static std::shared_ptr<LoginOutcome> LoginSequence(bool showLoading);
};

}  // namespace pelmora
