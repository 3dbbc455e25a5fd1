#pragma once

#include <string_view>

#include "engine/system/run_records.h"
#include "engine/time/routine.h"
#include "foundation/profile/stored.h"
#include "platform/consent/consent.h"

namespace pelmora {

// The privacy-consent step of the start-up.
class VexloUMP {
 public:
  static constexpr std::string_view ON_OFF_CMP = "on_off_cmp_config";
  static constexpr std::string_view IS_CHOOSE_CMP = "is_choose_cmp";

  // Answers once: false after an error of the consent service, else true, also when the step is skipped.
  static void ShowConsentForm(Callback<bool> onValidated);
  static void OnConsentInfoUpdated(const Consent::Error& consentError);

  static bool RequirePrivacyOptionsForm() { return Consent::Get().IsPrivacyOptionsFormRequired(); }
  static void ShowPrivacyOptionsForm(const Action& actionError);

  // The player has completed the form once.
  PELMORA_STORED(bool, IsChooseCMP, IS_CHOOSE_CMP, false, Versioning::Uncounted);

 private:
  static Routine AskOnceConfigured();
  static void RequestConsent();
  static void OnFormLoaded(const Consent::Error& error);
  static void OnFormDismissed(const Consent::Error& error);
  static void Fail(std::string_view step, std::string_view error);

  struct Run {
    Callback<bool> onConsentValidated;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

}  // namespace pelmora
