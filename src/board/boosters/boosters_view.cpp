/*
 * Assembles the booster parts of a level's HUD. MakeBoosters sets the five boosters, the view of
 * flying items and the hint on one node and joins them in an ItemController; MakeChallengeBanners
 * adds the column for banners at the top left.
 */
#include "board/boosters/board_items.h"
#include "board/boosters/item_controller.h"
#include "board/boosters/item_in_game_view.h"
#include "board/boosters/sugget_use_item_in_game.h"
#include "board/game_play_view.h"
#include "engine/ui/layout.h"
#include "shell/widgets/item_show_farme_controller.h"
#include "skin/pictures.h"

namespace pelmora {
namespace {

constexpr float kSecondsBetweenHints = 10;

}  // namespace

ItemController& MakeBoosters(Node& root, Node& hud) {
  Node& node = root.AddChild("ItemController");
  // ItemController finds a booster by its type and takes the first match, so a type should stand
  // here once.
  const std::vector<Ref<ItemBase>> items{node.Add<ReturnItem>(), node.Add<MangetItem>(), node.Add<FanItem>(),
                                         node.Add<IceItem>(), node.Add<AddSlotItem>()};
  // The flying items get a group under the HUD rather than under the boosters' node, because their
  // parent must lie on a canvas.
  return node.Add<ItemController>(items, node.Add<ItemInGameView>(skin::Group(hud, "flyingItems")),
                                  node.Add<SuggetUseItemInGame>(kSecondsBetweenHints, "fx/rays"));
}

ItemShowFarmeController& MakeChallengeBanners(Node& hud) {
  Node& column = hud.AddChild(
      "challengeBanners", {.at = {0, -260}, .size = {270, 560}, .anchor = anchor::kTopLeft, .pivot = anchor::kTopLeft});
  column.Add<ColumnLayout>(LayoutOptions{.spacing = 10, .align = anchor::kTopLeft});
  return column.Add<ItemShowFarmeController>(column, ItemShowFarmeTemplate());
}

}  // namespace pelmora
