#pragma once

#include <vector>

#include "classic/front_end_configs.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {
class ScrollView;
}

namespace pelmora::classic {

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

  // This run's, once one is made.
  static Ref<ShopPopup2> Instance() { return ThisRun().instance; }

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
  struct Run {
    Ref<ShopPopup2> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;

  Links ui;
};

// The product cells of the tabbed shop, with its two remove-ads offers.
class ShopIAPGroup : public Component {
 public:
  struct Links {
    std::vector<Ref<ItemShopIAP>> listItemShopIAPs;
    Link<ItemShopIAP> itemShopRemoveAd;
    Link<ItemShopIAP> itemShopRemoveAd_And_Combo10;
  };

  explicit ShopIAPGroup(Links ui) : ui(std::move(ui)) {}

  void InitShopIAP();

 private:
  Links ui;
};

// The older tabbed shop: coins on one tab, products on the other. It stands ready for a scene control; its product
// cells send their purchases to the list shop or the win popup.
class ShopPopup : public Component {
 public:
  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnCoin;
    Link<KQUIButton> btnStore;
    Link<Node> lockGroup;
    Link<ShopIAPGroup> shopIAPGroup;
    Link<Node> shopItemGroup;
    Link<Node> imageItem;
    Link<Node> imageIAP;
  };

  // This run's, once one is made.
  static Ref<ShopPopup> Instance() { return ThisRun().instance; }

  explicit ShopPopup(const Links& ui) : ui(ui) {}

  void OpenShopPopup(bool isShopIAP);
  void OpenShopItem();
  void OpenShopIAP();
  void TouchClose();
  void TouchBuy_ShopItemCoin(const ConfigPackData& pack);
  void BuyStartPackSuccess(const ConfigPackData& pack);
  void InitIAP() { ui.shopIAPGroup->InitShopIAP(); }

 private:
  struct Run {
    Ref<ShopPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;

  Links ui;
};

}  // namespace pelmora::classic
