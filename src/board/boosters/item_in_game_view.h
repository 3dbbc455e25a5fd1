#pragma once

#include <vector>

#include "board/boosters/item_fx_view.h"

namespace pelmora {

// The flying items of one scene. The pool only grows.
class ItemInGameView : public Component {
 public:
  // `parentItem` lies on a canvas.
  explicit ItemInGameView(Node& parentItem, Template itemTemplate = ItemFXTemplate())
      : parentItem(parentItem), itemTemplate(std::move(itemTemplate)) {}

  void Init() { poolItemFX.clear(); }
  // Active, for the caller to place and show: the first free one, or else a new one.
  ItemFXView& GetItemFX();
  ItemFXView& GetItemFXNoPooling();

 private:
  Ref<Node> parentItem;
  Template itemTemplate;
  std::vector<Ref<ItemFXView>> poolItemFX;
};

}  // namespace pelmora
