/*
 * Builds the hidden bar of the overtaking display with five badges: three rivals, the player and
 * the gold one. A badge's place sets its starting position, and `IQScorePassController` later
 * reads these positions to swap them.
 */
#include "events/ranking/iq_score_pass_controller.h"
#include "events/ranking/player_portrait.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

using skin::Tone;

// Place 0, the best, is on the right.
IQScorePlayerBadge BuildBadge(Node& bar, const std::string& name, int place, Tone tone) {
  // Places 0 to 3 land at x = 330, 110, -110 and -330. Steps of 220 with badges 208 wide leave
  // gaps of 12.
  Node& node = skin::Card(bar, name, {.at = {330 - 220 * place, 0}, .size = {208, 230}, .tone = tone}).GetNode();
  return {
      .node = node,
      .playerName =
          skin::Heading(node, "playerName", {.at = {0, -26}, .size = {184, 44}, .tone = tone, .fontSize = 32}),
      .portrait = MakePlayerPortrait(node, {.at = {0, 52}, .size = {100, 100}}),
      .iqScore = skin::Heading(node, "iqScore", {.at = {0, -70}, .size = {184, 48}, .tone = tone, .fontSize = 38}),
  };
}

}  // namespace

IQScorePassController& MakeIQScorePass(Node& parent, const Place& place) {
  // Small enough to clear the stars of the tallest win popup.
  constexpr float kScale = 0.9f;
  Node& root = parent.AddChild("IQScorePassController", place).SetScale(kScale);
  Node& bar = skin::Group(root, "passBar").SetActive(false);
  // The rivals must be listed from place 0 down, matching the order of `AroundPlayers`. The gold
  // badge shares place 0, where the player's badge ends after three swaps.
  const IQScorePassController::Links links{
      .passBar = bar,
      .rivals = {BuildBadge(bar, "player1", 0, Tone::Blue), BuildBadge(bar, "player2", 1, Tone::Blue),
                 BuildBadge(bar, "player3", 2, Tone::Blue)},
      .player = BuildBadge(bar, "player4", 3, Tone::Green),
      .goldBadge = BuildBadge(bar, "goldBadge", 0, Tone::Orange),
  };
  // Hidden until the climb ends, as it would otherwise overlap the first rival.
  links.goldBadge.node->SetActive(false);
  return root.Add<IQScorePassController>(links);
}

}  // namespace pelmora
