/*
 * Runs a caller's action once a login or a loaded state is reached, and tells from the current
 * profile which accounts are linked. A wait checks the present state first and otherwise listens
 * on a stream in the run's record. VSocket posts the login stream after it has stored the profile,
 * so an action run from there can already read the links.
 */
#include "online/game_server/v_services.h"

#include "online/context.h"
#include "online/game_server/v_socket.h"

namespace pelmora {
namespace {

// `then` on the first post only.
template <class... Args>
void Once(Signal<Args...>& signal, Action then) {
  // Nothing here takes the listener off the stream, so this shared flag silences later posts. It
  // is set before `then` runs, so a login posted from inside `then` cannot run it twice.
  auto fired = std::make_shared<bool>(false);
  signal.Listen({then.GetOwner(), [fired, then](Args...) {
                   if (!std::exchange(*fired, true)) then();
                 }});
}

}  // namespace

void VObservable::LoginSubject(Action then) {
  if (VSocket::Instance().IsLogined()) return then();
  Once(ThisRun().VLoginObservable, std::move(then));
}

void VObservable::LoginAndDataSuccessSubject(Action then) {
  Observed<bool>& loginSuccess = ThisRun().LoginSuccess;
  if (loginSuccess.Value()) return then();
  auto fired = std::make_shared<bool>(false);
  // A post of false leaves the flag unset: false, true, true runs `then` at the first true and not
  // again.
  loginSuccess.Watch({then.GetOwner(), [fired, then](bool success) {
                        if (success && !std::exchange(*fired, true)) then();
                      }});
}

void VObservable::Reset() {
  Run& run = ThisRun();
  run.VLoginObservable.Clear();
  run.VConfigReload.Clear();
  run.Disconnect.Clear();
  run.ServerData.Clear();
  run.OnUserLogin.Clear();
  run.LoginSuccess = {};
}

bool VServices::IsFBLinked() { return !Context::CurrentUserPlayfabProfile().FacebookId.empty(); }
bool VServices::IsGoogleLinked() { return !Context::CurrentUserPlayfabProfile().GoogleId.empty(); }
bool VServices::IsGameCenterLinked() { return !Context::CurrentUserPlayfabProfile().GameCenterId.empty(); }
bool VServices::IsAppleLinked() { return !Context::CurrentUserPlayfabProfile().AppleId.empty(); }
bool VServices::IsVerified() { return IsFBLinked() || IsGoogleLinked() || IsGameCenterLinked() || IsAppleLinked(); }

std::shared_ptr<LoginOutcome> VServices::LoginSequence(bool showLoading) {
  return VSocket::Instance().SendLoginRequest(showLoading);
}

}  // namespace pelmora
