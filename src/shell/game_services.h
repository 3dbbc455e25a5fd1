#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/signal.h"
#include "engine/graphics/sprite.h"
#include "engine/system/run_records.h"
#include "engine/time/routine.h"
#include "foundation/util/country_code.h"
#include "foundation/util/i_service.h"
#include "foundation/util/singleton_class.h"

namespace pelmora {

// Watches the network, and starts the remote services at the first connection within a minute of start-up; failing
// that, they stay off for the run. It also holds the player's own pictures.
class GameServices : public IService, public SingletonClass<GameServices>, public Object {
 public:
  // What the network watch tells, for one run.
  struct Run {
    // The first sample of reachability, and each change after it.
    Signal<bool> InternetSubject;
    // Posted once, if the remote services come up.
    Signal<> remoteReady;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  // The online row's cache of pictures, which the composition root names as each run starts: a picture through the
  // cache on disk,
  // which `onPicture` hears at most once and not at all after a failure, and where the player is.
  struct Pictures {
    void (*downloadOrCache)(const std::string& url, bool isLoadAvatar, Callback<const Sprite&> onPicture) = nullptr;
    CountryCode (*countryCode)() = nullptr;
  };
  static void SetPictures(Pictures pictures);

  void Init() override;
  static bool IntenetAvaiable();
  // Whether a push token has arrived.
  bool SendToken() const { return sendToken; }

  // A picture that cannot be had leaves the old one.
  void LoadMyAvatar(std::string_view facebookId);
  void LoadMyFlag();
  static Observed<Sprite>& MyAvatar() { return Instance().myAvatar; }
  static bool IsLoadAvatarDone() { return !MyAvatar().Value().IsEmpty(); }
  static Sprite DefaultAvatar() { return "avatar"; }
  static Sprite MyFlag() { return Instance().myflag ? Instance().myflag : "flag"; }

 private:
  void WatchInternet();
  Routine StartRemoteServices();
  static void CheckAndFixDependenciesAsync(Callback<bool> done);
  void InitializeAnalytics();
  void OnTokenReceived();
  void OnMessageReceived();
  void OnTimeOut();

  std::optional<bool> wasReachable;
  RoutineHandle chain;
  // The answers that the chain waits for.
  std::optional<bool> hasDependencies;
  bool hasFetched = false;
  bool sendToken = false;
  Observed<Sprite> myAvatar;
  Sprite myflag;
};

}  // namespace pelmora
