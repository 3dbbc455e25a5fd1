/*
 * Builds the rules popup as three rows of text and picture, with an OK button and a close button
 * that both close it. The builder is registered under the same path that `SpaceRaceTutBox::Setup`
 * asks for, which is how the two meet.
 */
#include "engine/ui/layout.h"
#include "events/race/screens/race_art.h"
#include "events/race/screens/race_widgets.h"
#include "events/race/screens/space_race_tut_box.h"
#include "foundation/localisation/localize.h"
#include "shell/popups/box_view.h"

namespace pelmora {
namespace {

// Returns the place for its picture.
Node& AddRule(Node& content, float y, std::string text) {
  Node& row = skin::Well(content, "rule", {.at = {0, y}, .size = {780, 220}}).GetNode();
  skin::Body(row, "text", {.at = {125, 0}, .size = {470, 190}, .text = std::move(text), .align = TextAlign::Left});
  return row.AddChild("picture", {.at = {-255, 0}});
}

void Build(Node& root) {
  const skin::PopupParts popup =
      skin::Popup(AsPopupRoot(root), {.size = {920, 1140}, .tone = kRaceTone, .key = "s_space_race_rules"});
  // The position set here replaces the one `AddRule` gave the picture. The rows lie 240 apart and
  // are 220 high, which leaves a gap of 20.
  Node& ship = AddRule(popup.content, 345, Localize("s_space_race_rule_fly")).SetPosition({-230, 4}).SetRotation(20);
  AddShip(ship, MemberRace::kPlayerId);
  skin::Icon(AddRule(popup.content, 105, Localize("s_space_race_rule_goal", NumLevelPassToWinEvent)), "goal",
             {.size = 170, .sprite = "race/goal"});
  skin::Icon(AddRule(popup.content, -135, Localize("s_space_race_rule_prize")), "chest",
             {.size = 210, .sprite = ChestSprite(ChestOfRank(0))});
  // The ship flies on the way of reading.
  for (Node* row : popup.content.Children()) {
    // The popup's content may hold other children, so the rows are picked by the name `AddRule`
    // gives them.
    if (row->Name() != "rule") continue;
    // `ship` is the picture node, so its parent is its row. That row alone passes a node along;
    // the other two pass an empty list.
    row->Add<MirroredForReading>(row == ship.Parent() ? std::vector<Ref<Node>>{ship} : std::vector<Ref<Node>>{});
  }
  Button& okBtn = skin::Button(popup.content, "okBtn", {.at = {0, 90}, .anchor = anchor::kBottom, .key = "s_ok"});

  // The box needs the finished popup for its frame, and the buttons need the box, so the listeners
  // come last.
  SpaceRaceTutBox& box = root.Add<SpaceRaceTutBox>(FrameOf(popup));
  okBtn.clicked.Listen({&box, &SpaceRaceTutBox::Close});
  popup.closeBtn->clicked.Listen({&box, &SpaceRaceTutBox::Close});
}

const RegisteredTemplate kTemplate(PathPopups::SPACE_RACE_TUT_BOX, Build);

}  // namespace
}  // namespace pelmora
