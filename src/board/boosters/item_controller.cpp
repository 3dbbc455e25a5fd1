/*
 * Keeps a level's boosters and passes requests on to them by type. Init readies the boosters, then
 * the hint, the HUD buttons and the flying items. UseItem and IsCanUseItem go through Find, and a
 * separate routine uses what was chosen before the level.
 */
#include "board/boosters/item_controller.h"

#include "board/boosters/item_in_game_view.h"
#include "board/boosters/sugget_use_item_in_game.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "board/level_clock.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

void ItemController::Init() {
  isUsedItem = false;
  std::vector<GiftType> onHud;
  for (const Ref<ItemBase>& item : items) {
    item->Init();
    // Boosters offered elsewhere get no button on the HUD.
    if (item->getPlace == ItemBase::GetPlace::GamePlayUI) onHud.push_back(item->typeItem);
  }
  suggetUseItemInGame->Init();
  GamePlayController::Instance()->gameScene->SpawnItemsUI(onHud);
  view->Init();
}

Ref<ItemBase> ItemController::Find(GiftType type) const {
  const auto found = std::ranges::find_if(items, [type](const Ref<ItemBase>& item) { return item->typeItem == type; });
  // Null for a type that this level does not have; both callers turn that into false.
  return found == items.end() ? nullptr : *found;
}

bool ItemController::UseItem(GiftType type) {
  const Ref<ItemBase> item = Find(type);
  if (!item) return false;
  isUsedItem = true;
  return item->ActiveItem();
}

bool ItemController::IsCanUseItem(GiftType type) const {
  const Ref<ItemBase> item = Find(type);
  return item && item->IsCanUseItem();
}

Routine ItemController::ActiveChosenItems() {
  // Boosters chosen beforehand wait here until the level clock reports the obstacles ready.
  co_await Until([] { return GamePlayController::Instance()->levelClock->AreObstaclesReady(); });
  for (const Ref<ItemBase>& item : items) {
    const bool isChosen = item->getPlace == ItemBase::GetPlace::SellectLevel && UseProfile::IsUseItem(item->typeItem);
    // One is taken from the stock after the booster has acted, so a refusal costs nothing.
    if (isChosen && item->ActiveItem()) GiftDatabase::Claim(item->typeItem, -1, Reason::in_campain_level);
  }
}

}  // namespace pelmora
