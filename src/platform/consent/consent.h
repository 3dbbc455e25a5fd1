#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/data/enum_names.h"
#include "platform/service.h"

namespace pelmora {

PELMORA_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

// The service that knows whether this player must be asked for privacy consent, and asks. It always answers.
class Consent : public Service<Consent> {
 public:
  // None for success.
  using Error = std::optional<std::string>;
  using Done = Callback<const Error&>;

  struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
  };

  virtual void UpdateInformation(const RequestParameters& parameters, Done done) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool IsPrivacyOptionsFormRequired() const = 0;

  virtual void LoadForm(Done done) = 0;
  // Shows the form that was loaded.
  virtual void ShowForm(Done dismissed) = 0;
  virtual void ShowPrivacyOptionsForm(Done dismissed) = 0;
};

}  // namespace pelmora
