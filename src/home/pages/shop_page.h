#pragma once

#include "home/pages/page_base.h"
#include "store/shop/shop_panel.h"

namespace pelmora {

// The shop as a page of the home screen.
class ShopPage : public PageBase {
 public:
  explicit ShopPage(ShopPanel& shopPanel) : PageBase(PageName::Shop), shopPanel(shopPanel) {}

  void Init(PageController& pager) override {
    shopPanel->Init();
    PageBase::Init(pager);
  }
  void InitState() override { shopPanel->InitState(); }

 private:
  Ref<ShopPanel> shopPanel;
};

}  // namespace pelmora
