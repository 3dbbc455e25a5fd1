#include "events/challenges/challenge_parts_view.h"
#include "events/race/screens/race_space_challenge_view.h"

namespace pelmora {

RaceSpaceChallengeView& MakeRaceButton(Node& sideColumn) {
  Node& root = sideColumn.AddChild("RaceSpaceChallengeView");
  const auto links = BuildEventButton(root, {.tone = skin::Tone::Blue, .icon = "icon/rocket"});
  const skin::Labelled rank =
      skin::Badge(skin::FaceOf(*links.challengeBtn), "rankMeObj",
                  {.at = kEventBadgeAt, .size = kEventBadgeSize, .tone = skin::Tone::Orange, .text = "1"});
  rank.label.GetNode().SetName("rankMeTxt");
  return root.Add<RaceSpaceChallengeView>(links, rank.node, rank.label);
}

}  // namespace pelmora
