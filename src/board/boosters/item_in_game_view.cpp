/*
 * Lends out flying items, taking an inactive one before it makes another.
 */
#include "board/boosters/item_in_game_view.h"

namespace pelmora {

ItemFXView& ItemInGameView::GetItemFX() {
  for (const Ref<ItemFXView>& effect : poolItemFX) {
    // A pooled view may have been destroyed, which leaves a null reference.
    if (!effect || effect->GetNode().IsActive()) continue;
    effect->SetActive(true);
    return *effect;
  }
  return GetItemFXNoPooling();
}

ItemFXView& ItemInGameView::GetItemFXNoPooling() {
  return *poolItemFX.emplace_back(itemTemplate.Make<ItemFXView>(parentItem.Get()));
}

}  // namespace pelmora
