#pragma once

#include "platform/consent/consent.h"
#include "platform/stand_in.h"

namespace pelmora {

// Requires no form, until it is told "required"; a completed form is remembered. Scripted as "consent", with the
// requests "update", "load" and "show".
class LocalConsent final : public Consent, public StandIn {
 public:
  LocalConsent() : StandIn("consent", Needs::Network) {}

  void UpdateInformation(const RequestParameters&, Done done) override { Reply("update", done); }
  ConsentStatus Status() const override;
  bool IsPrivacyOptionsFormRequired() const override { return isRequired; }

  void LoadForm(Done done) override { Reply("load", done); }
  void ShowForm(Done dismissed) override;
  void ShowPrivacyOptionsForm(Done dismissed) override { ShowForm(std::move(dismissed)); }

 private:
  bool Obey(const Words& words) override;
  void Reply(std::string_view request, const Done& done);
  void ShowSheet(const Done& dismissed);

  bool isRequired = false;
};

}  // namespace pelmora
