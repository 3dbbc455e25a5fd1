/*
 * Builds the home screen's event buttons and collects their views in one controller. Each side
 * button made here is a child node of the column, which holds both the button's parts and its
 * view. The weekly challenge goes to the banner instead.
 */
#include "events/challenges/challenge_buttons_view.h"

#include "events/challenges/challenge_home_controller.h"
#include "events/challenges/challenge_parts_view.h"
#include "events/race/screens/race_space_challenge_view.h"
#include "events/royal_pass/royal_pass_view.h"
#include "events/weekday/coin_challenge_view.h"
#include "events/weekly/weekly_challegen_view.h"

namespace pelmora {
namespace {

using skin::Tone;

RoyalPassView& MakeRoyalPassButton(Node& column) {
  Node& root = column.AddChild("RoyalPassView");
  const auto links = BuildEventButton(root, {.tone = Tone::Purple, .icon = "icon/crown"});
  // The badge hangs on the button's face, and is handed to the view beside the links.
  Node& badge = skin::Badge(skin::FaceOf(*links.challengeBtn), "notiObj",
                            {.at = kEventBadgeAt, .size = kEventBadgeSize, .text = "!"})
                    .node;
  badge.Add<skin::Pulse>(0.12f);
  return root.Add<RoyalPassView>(links, badge);
}

// `View` must be constructible from the links that BuildEventButton returns.
template <class View>
View& MakeWeekdayButton(Node& column, std::string name, const EventButtonOptions& options) {
  Node& root = column.AddChild(std::move(name));
  return root.Add<View>(BuildEventButton(root, options));
}

}  // namespace

ChallengeHomeController& MakeChallengeButtons(const EventPlaces& places) {
  auto& controller = places.banner.Add<ChallengeHomeController>();
  Node& column = places.sideColumn;
  // The braces are evaluated in order, so this is also the order in which the side buttons join
  // the column.
  controller.challegensView = {
      MakeWeeklyChallegenView(places.banner, places.itemView),
      MakeRoyalPassButton(column),
      MakeWeekdayButton<CoinChallengeView>(column, "CoinChallengeView", {Tone::Red, "icon/coins_2"}),
      MakeWeekdayButton<DiamodChallengeView>(column, "DiamodChallengeView", {Tone::Teal, "icon/diamond"}),
      MakeRaceButton(column),
  };
  return controller;
}

}  // namespace pelmora
