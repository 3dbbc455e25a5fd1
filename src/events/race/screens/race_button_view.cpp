#include "events/race/screens/race_art.h"
#include "events/race/screens/race_space_challenge_view.h"
#include "home/chests/start_chest_effect.h"

namespace pelmora {

RaceSpaceChallengeView& MakeRaceButton(Node& sideColumn) {
  Node& root = sideColumn.AddChild("RaceSpaceChallengeView", {.size = {160, 180}});
  Button& button = skin::SideIcon(root, "challengeBtn", {.tone = kRaceTone, .icon = "icon/rocket"});
  Node& face = skin::FaceOf(button);
  Node& icon = skin::IconOf(button).GetNode();
  icon.Add<skin::Bob>(Vec2(4, 4));
  const skin::BarParts bar = skin::Bar(face, "progessImg", {.at = {0, -42}, .size = {130, 26}});
  const skin::Labelled rank = skin::Badge(face, "rankMeObj", {.at = {-58, 58}, .tone = skin::Tone::Orange, .text = "1"});
  rank.label.GetNode().SetName("rankMeTxt");

  const ChallengeViewBase::Links links{
      .iconObj = root,
      .posStarSpawn = root.AddChild("posStarSpawn", {.at = {220, 0}}),
      .iconAnim = icon,
      .starClaim = MakeStartChestEffect(root, "icon/rocket"),
      .progessImg = bar.fill,
      .challengeBtn = button,
      .timeLeftTxt = skin::LabelOf(button),
  };
  return root.Add<RaceSpaceChallengeView>(links, rank.node, rank.label);
}

}  // namespace pelmora
