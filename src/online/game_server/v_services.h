#pragma once

#include "engine/core/signal.h"
#include "online/game_server/messages.h"
#include "online/game_server/socket_manager.h"
#include "online/profile_model.h"

namespace pelmora {

class LoginOutcome;

// The shared event streams of the game-server client.
class VObservable {
 public:
  // Each login's profile.
  static inline Signal<const ProfileModel&> VLoginObservable;
  // Nothing posts to it yet.
  static inline Signal<> VConfigReload;
  static inline Signal<> Disconnect;
  static inline Signal<const SocketArgs&> ServerData;
  // Nothing sets it yet.
  static inline Observed<bool> LoginSuccess;
  static inline Signal<const pelmora::OnUserLogin&> OnUserLogin;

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
