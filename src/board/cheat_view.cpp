/*
 * Builds the developer's panel at the top of the HUD and hands its controls to a cheat component
 * on the group that holds the card.
 */
#include "board/cheat.h"
#include "board/game_play_view.h"
#include "skin/skin.h"

namespace pelmora {

void MakeCheatPanel(Node& hud) {
  Node& root = skin::Group(hud, "cheat");
  Image& card = skin::Card(root, "panel", {.at = {0, -480}, .size = {900, 380}, .anchor = anchor::kTop});
  card.SetTakesTaps(true);
  Node& panel = card.GetNode();
  // At 250 wide and 275 apart, the three buttons span -400 to 400, the same as the text field.
  const auto button = [&panel](std::string name, float x, std::string icon) -> Button& {
    return skin::Button(panel, std::move(name), {.at = {x, -80}, .size = {250, 130}, .icon = std::move(icon)});
  };
  root.Add<cheat>(cheat::Links{
      .panel = panel,
      .level = skin::TextField(panel, "level", {.at = {0, 85}, .size = {800, 120}, .text = "Next level"}),
      .livesBtn = button("livesBtn", -275, "icon/heart"),
      .coinsBtn = button("coinsBtn", 0, "icon/coin"),
      .itemsBtn = button("itemsBtn", 275, "icon/magnet"),
  });
}

}  // namespace pelmora
