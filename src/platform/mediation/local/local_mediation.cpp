#include "platform/mediation/local/local_mediation.h"

#include "platform/reachability/reachability.h"

namespace pelmora {
namespace {

constexpr int kNoFill = 204;
constexpr int kDisplayError = -1;
constexpr const char* kNetworkName = "Local";
constexpr double kRevenue = 0.01;

}  // namespace

// A start fails only when a script says so for "initialize" itself.
void LocalMediation::Initialize() {
  const Plan plan = HasScript("initialize") ? TakePlan("initialize") : Plan();
  if (plan.isSilent) return;
  Later({this, [this, isOk = plan.outcome == Outcome::Ok] { isOk ? initialized.Post() : initializeFailed.Post(); }},
        plan.delay);
}

void LocalMediation::FullScreen::Load(std::string_view unitId) {
  const auto respond = [this, unit = std::string(unitId)](Outcome outcome) {
    // Cleared on every answer, so a failed load also discards an advert that was loaded before it.
    loadedUnit.reset();
    if (outcome == Outcome::Ok) {
      loadedUnit = unit;
      return loaded.Post({unit, 0, kRevenue});
    }
    loadFailed.Post({unit, kNoFill});
  };
  service.Answer(Name() + "_load", {service, respond});
}

bool LocalMediation::FullScreen::IsReady(std::string_view unitId) const {
  return loadedUnit == unitId && Reachability::Get().IsReachable();
}

void LocalMediation::FullScreen::Show(std::string_view unitId, std::string_view placement) {
  const Impression impression{kNetworkName, std::string(unitId),
                              kind == TestAdvertKind::Rewarded ? "REWARDED" : "INTER", std::string(placement),
                              kRevenue};
  const bool wasLoaded = loadedUnit == unitId;
  // Used up at the request, before the answer arrives: a second show of the same unit fails until
  // it is loaded again.
  if (wasLoaded) loadedUnit.reset();
  const auto respond = [this, impression, wasLoaded](Outcome outcome) {
    // A cancel is not a failure here: the advert is still displayed, but cut short.
    if (!wasLoaded || outcome == Outcome::Error) return displayFailed.Post({impression.unitId, kDisplayError});
    Display(impression, outcome == Outcome::Cancel);
  };
  service.Answer(Name() + "_show", {service, respond});
}

void LocalMediation::FullScreen::Display(const Impression& impression, bool isCutShort) {
  const Notice notice{impression.unitId};
  const auto end = [this, notice](Outcome outcome) {
    // The reward is posted before `hidden`, and an advert that was cut short earns none.
    if (kind == TestAdvertKind::Rewarded && outcome == Outcome::Ok) rewardReceived.Post(notice);
    hidden.Post(notice);
  };
  ShowTestAdvert(kind, isCutShort, {service, end});
  displayed.Post(notice);
  revenuePaid.Post(impression);
}

void LocalMediation::Strip::Create(std::string_view unitId) {
  const auto respond = [this, unit = std::string(unitId)](Outcome outcome) {
    if (outcome != Outcome::Ok) return loadFailed.Post({unit, kNoFill});
    if (!node) node = MakeTestBanner("MediationBanner");
    // Applies a `Show` or `Hide` that came before there was a node.
    SetShown(isShown);
    loaded.Post({unit});
  };
  service.Answer("banner_load", {service, respond});
}

void LocalMediation::Strip::SetShown(bool value) {
  isShown = value;
  if (node) node->SetActive(isShown);
}

}  // namespace pelmora
