/*
 * Builds the node tree of the race panel and hands its parts to `SpaceRaceFlashInfo` as links. The
 * invitation and the standings are two groups inside one panel, and the component later shows one
 * of them. Components are added last, once the nodes they link to exist.
 */
#include "engine/ui/layout.h"
#include "events/race/member_race.h"
#include "events/race/screens/race_art.h"
#include "events/race/screens/space_race_flash_info.h"

namespace pelmora {
namespace {

// Builds the card of one place, without any member's data. The place number is a child of the
// medal, so it moves and hides with it, and the plate is linked as well because its sprite changes
// for the player's own card.
SpaceRaceFlashElement& AddMember(Node& row) {
  Image& plate = skin::Card(row, "member", {.size = {178, 180}, .tone = kRaceTone});
  Node& card = plate.GetNode();
  Image& medal = skin::Icon(card, "farmeRankImg", {.at = {-38, 34}, .size = 66});
  return card.Add<SpaceRaceFlashElement>(SpaceRaceFlashElement::Links{
      .nameMemberTxt = skin::Heading(card, "nameMemberTxt",
                                     {.at = {0, -36}, .size = {156, 50}, .on = skin::On::Dark, .fontSize = 34}),
      .rankTxt = skin::Number(medal.GetNode(), "rankTxt", {.size = {60, 60}, .fontSize = 40}),
      .farmeRankImg = medal,
      .flag = skin::Icon(card, "flag", {.at = {38, 34}, .size = 58, .sprite = "flag"}),
      .farmePanelImg = plate,
  });
}

}  // namespace

SpaceRaceFlashInfo& MakeSpaceRaceFlashInfo(Node& parent) {
  // The panel starts inactive and is also linked as `content`, so the component's `InitState` is
  // what reveals it.
  Node& panel = skin::Well(parent, "SpaceRaceFlashInfo", {.size = {780, 220}}).GetNode().SetActive(false);

  Node& join = skin::Group(panel, "joinRaceObj");
  AddShip(join.AddChild("ship", {.at = {-240, 0}}).SetRotation(20), MemberRace::kPlayerId);
  skin::Heading(join, "title", {.at = {120, 62}, .size = {460, 64}, .key = "s_space_race", .fontSize = 48});
  Button& joinRaceBtn = skin::Button(join, "joinRaceBtn",
                                     {.at = {120, -36}, .size = {420, 116}, .tone = kRaceTone, .key = "s_join_race"});

  Node& ranking = skin::Group(panel, "rankingObj");
  ranking.Add<RowLayout>(LayoutOptions{.spacing = 10});
  std::vector<Ref<SpaceRaceFlashElement>> members;
  // The `<=` makes one card more than there are rivals, which leaves room for the player. At 178
  // wide with gaps of 10, four cards take 742 of the panel's 780.
  for (int rank = 0; rank <= kRivalCount; ++rank) members.emplace_back(AddMember(ranking));

  return panel.Add<SpaceRaceFlashInfo>(SpaceRaceFlashInfo::Links{.content = panel,
                                                                 .joinRaceObj = join,
                                                                 .joinRaceBtn = joinRaceBtn,
                                                                 .rankingObj = ranking,
                                                                 .elements = std::move(members)});
}

}  // namespace pelmora
