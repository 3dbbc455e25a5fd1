/*
 * Asks for privacy consent on a test sheet and keeps the choice in the saved state, from which
 * Status is worked out. The scripted word "required" turns the need for consent on.
 */
#include "platform/consent/local/local_consent.h"

#include "platform/test_sheet.h"

namespace pelmora {

ConsentStatus LocalConsent::Status() const {
  if (!isRequired) return ConsentStatus::NotRequired;
  // Refusing also counts as Obtained: any saved answer settles the matter.
  return LoadState()["answer"].AsString().empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
}

void LocalConsent::ShowForm(Done dismissed) {
  // The sheet appears only if the scripted request succeeds; otherwise dismissed gets the error.
  Reply("show", {this, [this, dismissed](const Error& error) { error ? dismissed(error) : ShowSheet(dismissed); }});
}

void LocalConsent::ShowSheet(const Done& dismissed) {
  const auto answer = [&](const char* choice) {
    return Action(this, [this, dismissed, choice] {
      // Saved before dismissed is called, so a Status call from there already sees the answer.
      SaveState(Json::Object({{"answer", choice}}));
      dismissed(std::nullopt);
    });
  };
  TestSheet::Show({
      .name = "ConsentForm",
      .title = "Your privacy",
      .text = "May adverts be chosen to suit you? Nothing leaves this device either way.",
      .sprite = "icon/lock",
      .choices = {{"consentBtn", "Consent", answer("yes")}, {"refuseBtn", "Do not consent", answer("no")}},
  });
}

void LocalConsent::Reply(std::string_view request, const Done& done) {
  Answer(request, {this, [done](Outcome outcome) { done(outcome == Outcome::Ok ? Error() : "the request failed"); }});
}

bool LocalConsent::Obey(const Words& words) {
  if (words.front() != "required") return false;
  isRequired = true;
  return true;
}

}  // namespace pelmora
