#pragma once

#include <vector>

#include "board/boosters/item_base.h"

namespace pelmora {

class ItemInGameView;
class SuggetUseItemInGame;

// The boosters of a level.
class ItemController : public Component {
 public:
  ItemController(std::vector<Ref<ItemBase>> items, Link<ItemInGameView> view, Link<SuggetUseItemInGame> hint)
      : view(view), suggetUseItemInGame(hint), items(std::move(items)) {}

  void Init();
  // In place of the board's boosters, for a level of another line. Before `Init`.
  void SetItems(std::vector<Ref<ItemBase>> value) { items = std::move(value); }
  // True when the booster acted, and so is to be paid for.
  bool UseItem(GiftType type);
  bool IsCanUseItem(GiftType type) const;
  // A use was tried in this level, even one that was refused.
  bool IsUsedItem() const { return isUsedItem; }
  // Uses and pays for the boosters that were chosen before a bird-pair level.
  void ActiveItemSellectLevel() { StartRoutine(ActiveChosenItems()); }

  const Ref<ItemInGameView> view;
  const Ref<SuggetUseItemInGame> suggetUseItemInGame;

 private:
  Ref<ItemBase> Find(GiftType type) const;
  Routine ActiveChosenItems();

  std::vector<Ref<ItemBase>> items;
  bool isUsedItem = false;
};

}  // namespace pelmora
