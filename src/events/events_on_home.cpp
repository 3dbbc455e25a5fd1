#include "events/challenges/challenge_buttons_view.h"
#include "events/challenges/challenge_controller.h"
#include "events/challenges/challenge_home_controller.h"
#include "events/ranking/leader_broad_page_view.h"
#include "home/home_events.h"

namespace pelmora {
namespace {

Action MakeButtons(const EventPlaces& places) {
  const ChallengeHomeController& buttons = MakeChallengeButtons(places);
  return {buttons, [&buttons] { buttons.Init(); }};
}

}  // namespace

// The home screen sits below the events, so they tell it how they stand on it.
const HomeEvents& HomeEvents::Get() {
  static constexpr HomeEvents kEvents{
      .makeButtons = &MakeButtons,
      .makeRankingPage = &MakeLeaderBroadPage,
      .onHomeStarted = [] { ChallengeController::Get().InitHome(); },
      .onHomeSetUp = [] { ChallengeController::Get().InitStateHome(); },
      .onLeftHome = [] { ChallengeController::Get().OnLeftHome(); },
  };
  return kEvents;
}

}  // namespace pelmora
