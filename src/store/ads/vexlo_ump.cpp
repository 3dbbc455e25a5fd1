/*
 * Runs the consent step as a chain of callbacks: update the information, load the form if it is
 * required, show it, and answer. The answer goes through the one callback kept in the run record,
 * and an error at any of these steps ends the chain in Fail. The functions are static, so the
 * service's callbacks are tied to no object's life.
 */
#include "store/ads/vexlo_ump.h"

#include "engine/core/log.h"
#include "platform/reachability/reachability.h"
#include "services/config/remote_config_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr double kConfigTimeOut = 3;

}  // namespace

void VexloUMP::ShowConsentForm(Callback<bool> onValidated) {
  // Stored before the branches, since the offline one answers at once. A second call replaces the
  // callback of the first.
  ThisRun().onConsentValidated = std::move(onValidated);
  // A player who has completed the form skips the reachability test and the remote switch, and
  // goes directly to the service.
  if (IsChooseCMP()) return RequestConsent();
  if (!Reachability::Get().IsReachable()) return ThisRun().onConsentValidated.RunOnce(true);
  GameController::Instance()->StartRoutine(AskOnceConfigured());
}

Routine VexloUMP::AskOnceConfigured() {
  const double deadline = FrameTime::Elapsed() + kConfigTimeOut;
  // Ends at the fetch or the deadline, whichever comes first: a wait begun at 10 gives up at 13.
  co_await Until(
      [deadline] { return RemoteConfigController::ThisRun().isFetchDone || FrameTime::Elapsed() >= deadline; });
  // The fetch is tested again because the wait may have ended by the deadline, in which case the
  // step is skipped.
  if (RemoteConfigController::ThisRun().isFetchDone && RemoteConfigController::GetBoolConfig(ON_OFF_CMP, true)) {
    RequestConsent();
  } else {
    ThisRun().onConsentValidated.RunOnce(true);
  }
}

void VexloUMP::RequestConsent() {
  Consent::Get().UpdateInformation({.tagForUnderAgeOfConsent = false}, {Owner::Forever(), &OnConsentInfoUpdated});
}

void VexloUMP::OnConsentInfoUpdated(const Consent::Error& consentError) {
  if (consentError) return Fail("Updating the consent information", *consentError);
  const ConsentStatus status = Consent::Get().Status();
  if (status == ConsentStatus::Required) return Consent::Get().LoadForm({Owner::Forever(), &OnFormLoaded});
  Log::Debug("Consent status: {}", EnumName(status));
  ThisRun().onConsentValidated.RunOnce(true);
}

void VexloUMP::OnFormLoaded(const Consent::Error& error) {
  if (error) return Fail("Loading the consent form", *error);
  Consent::Get().ShowForm({Owner::Forever(), &OnFormDismissed});
}

void VexloUMP::OnFormDismissed(const Consent::Error& error) {
  if (error) return Fail("Showing the consent form", *error);
  ThisRun().onConsentValidated.RunOnce(true);
  // Set only after a dismissal without error, so a failed form leaves the flag as it was.
  SetIsChooseCMP(true);
}

void VexloUMP::Fail(std::string_view step, std::string_view error) {
  Log::Error("{} failed: {}", step, error);
  ThisRun().onConsentValidated.RunOnce(false);
}

void VexloUMP::ShowPrivacyOptionsForm(const Action& actionError) {
  // Holds its own copy of the action, since the form is dismissed after this function has
  // returned.
  const auto dismissed = [actionError](const Consent::Error& error) {
    if (!error) return;
    Log::Error("Showing the privacy options failed: {}", *error);
    actionError();
  };
  Consent::Get().ShowPrivacyOptionsForm({Owner::Forever(), dismissed});
}

}  // namespace pelmora
