/*
 * Samples the network once a second and runs a one-shot chain that brings up analytics, push
 * messaging and remote configuration; it also loads the player's avatar and flag on request. Init
 * starts three routines side by side: the watch, the chain, and a deadline that stops the chain.
 * The chain waits on members that callbacks fill in, so each step begins only once the answer
 * before it has arrived. Pictures come through function pointers held in a run record, and none is
 * requested until SetPictures has supplied them.
 */
#include "shell/game_services.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/address.h"
#include "engine/notices/event_bus.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "platform/push/push_messaging.h"
#include "platform/reachability/reachability.h"
#include "services/analytics/analytics_controller.h"
#include "services/config/config.h"
#include "services/config/remote_config_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr double kPollSeconds = 1;

GameServices::Pictures& ThePictures() { return RunRecords::Of<GameServices::Pictures>(); }
constexpr double kChainTimeOutSeconds = 60;

}  // namespace

void GameServices::Init() {
  Routines::Every(RealSeconds(kPollSeconds), {this, &GameServices::WatchInternet});
  chain = Routines::Start(this, StartRemoteServices());
  Routines::After(RealSeconds(kChainTimeOutSeconds), {this, &GameServices::OnTimeOut});
}

bool GameServices::IntenetAvaiable() { return Reachability::Get().IsReachable(); }

void GameServices::WatchInternet() {
  const bool isReachable = IntenetAvaiable();
  // The exchange stores the new sample and yields the old one. An empty optional differs from both
  // true and false, so the first sample is posted even when it is false; samples of true, true,
  // false post true and then false.
  if (std::exchange(wasReachable, isReachable) != isReachable) ThisRun().InternetSubject.Post(isReachable);
}

Routine GameServices::StartRemoteServices() {
  // The wait comes before the test, so the chain goes no further in the first second even when the
  // network is already up.
  do {
    co_await RealSeconds(kPollSeconds);
  } while (!IntenetAvaiable());

  CheckAndFixDependenciesAsync({this, [this](bool isAvailable) { hasDependencies = isAvailable; }});
  // Empty means that no answer has come yet, while false is an answer, so the wait tests for a
  // value and the failure is handled after it.
  co_await Until([this] { return hasDependencies.has_value(); });
  if (hasDependencies == false) {
    Log::Error("The dependencies of the analytics service are not resolved");
    co_return;
  }

  InitializeAnalytics();
  RemoteConfigController::FetchData({this, [this] { hasFetched = true; }});
  co_await Until([this] { return hasFetched; });
  ThisRun().remoteReady.Post();
}

// A fetch that is under way still completes and activates.
void GameServices::OnTimeOut() {
  // A chain that has finished, or has given up over its dependencies, is no longer running, so
  // nothing is logged for it here.
  if (chain.IsRunning()) Log::Error("The remote services did not start within {} s", kChainTimeOutSeconds);
  chain.Stop();
}

void GameServices::CheckAndFixDependenciesAsync(Callback<bool> done) {
  Analytics::Get().CheckAndFixDependencies({done.GetOwner(), [done](Outcome check) { done(check == Outcome::Ok); }});
}

void GameServices::InitializeAnalytics() {
  PushMessaging::Get().ListenForToken({this, &GameServices::OnTokenReceived});
  PushMessaging::Get().ListenForMessages({this, &GameServices::OnMessageReceived});
  RemoteConfigController::RemoteConfigFirebaseInit();
  AnalyticsController::SetFirebaseInitialized(true);
  GameController::SetUserProperties();
}

void GameServices::OnTokenReceived() {
  Log::Debug("Received a registration token");
  sendToken = true;
}

void GameServices::OnMessageReceived() { Log::Debug("Received a new message"); }

void GameServices::SetPictures(Pictures pictures) { ThePictures() = pictures; }

void GameServices::LoadMyAvatar(std::string_view facebookId) {
  // Without an id, or with the setting off, the link stored in the profile stays as it is and is
  // the one loaded below.
  if (RemoteConfigController::GetBoolConfig("load_avatar_by_id", true) && !facebookId.empty()) {
    UseProfile::SetAvatarLink(EscapeAddress(Format(Config::ProfilePictureLink(), EscapeAddressPart(facebookId))));
  }
  if (UseProfile::AvatarLink().empty()) return;
  const auto publish = [this](const Sprite& picture) {
    // The picture is set before the event goes out, so a listener that reads MyAvatar finds the
    // new one.
    myAvatar.Set(picture);
    EventBus::Post(EventID::LOAD_AVATAR_SUCCESS);
  };
  if (ThePictures().downloadOrCache) ThePictures().downloadOrCache(UseProfile::AvatarLink(), true, {this, publish});
}

void GameServices::LoadMyFlag() {
  // A flag is loaded once and kept. After a failed download it is still empty, so the next call
  // tries again.
  if (myflag) return;
  const std::string pattern = RemoteConfigController::GetStringConfig("flag_url", Config::FLAG_API());
  const Pictures& pictures = ThePictures();
  if (!pictures.downloadOrCache || !pictures.countryCode) return;
  pictures.downloadOrCache(EscapeAddress(Format(pattern, pictures.countryCode())), false,
                           {this, [this](const Sprite& picture) { myflag = picture; }});
}

}  // namespace pelmora
