#pragma once

#include "shell/widgets/item_ui.h"

namespace pelmora {

// A booster's slot in the popup before a level: a tap ticks it for the next start, or offers more.
class SellectItemUI : public ItemUI {
 public:
  SellectItemUI(const Links& ui, Link<Node> tickedImg, GiftType type) : ItemUI(ui), tickedImg(tickedImg) {
    typeItem = type;
  }

  void Init(GiftType type) override;
  void InitState() override;
  void UseItem() override;
  void ReloadItem(GiftType type) override;
  void LoadUnlimited() override;

 private:
  void UpdateUI();

  Ref<Node> tickedImg;
};

}  // namespace pelmora
