#pragma once

#include <vector>

#include "classic/configs.h"
#include "engine/scene/node.h"

namespace pelmora {
class ScrollView;
}

namespace pelmora::classic {

// NOLINTBEGIN(readability-identifier-naming): the front end's established names, listed in docs/glossary.md.

class ItemShopIAP;
class KQUIButton;
class KQUIView;

// The menu's shop: coins and boosters for coins, the day's free and video coins, and the store's products.
class ShopPopup2 : public Component {
 public:
  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<Node> lockGroup;
    Link<ScrollView> scrollView;
    Link<KQUIButton> btnLoadMores;
    Link<Node> loadMoreObj;
    std::vector<Ref<Node>> listLoadMore_ItemShops;
    Link<ItemShopIAP> iapRemoveAd;
    std::vector<Ref<ItemShopIAP>> listItemShopIAPs;
  };

  static inline Ref<ShopPopup2> instance;

  explicit ShopPopup2(Links ui) : ui(std::move(ui)) {}

  void OpenPopup();
  void ShowViews();
  void TouchClose();
  void TouchLoadMore();
  void InitLoadMores();
  void InitIAP();
  void InitIAP_RemoveAd();
  void TouchBuy_ShopItem(const ConfigPackData& pack);
  void BuyPackSuccess(const ConfigPackData& pack);

 private:
  void OnCreate() override;

  Links ui;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pelmora::classic
