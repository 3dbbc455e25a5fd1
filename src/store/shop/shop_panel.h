#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "services/segments/type_pack_iap.h"

namespace pelmora {

class Button;
class CanvasGroup;
class ScrollView;
class ShopItemBase;
class ShopItemVideoCoin;
struct SalePackDataModel;

// The shop's scrolling list: the sales on offer, the bundles, the coin packs and the coins for a video.
class ShopPanel : public Component {
 public:
  struct Links {
    Link<Node> parentSale;
    Link<Node> parentSalePriorityLow;
    std::vector<Ref<ShopItemBase>> bundlePacks;
    Link<ShopItemVideoCoin> coinVideoPack;
    std::vector<Ref<ShopItemBase>> coinPacks;
    Link<ScrollView> scroll;
    Link<CanvasGroup> contentCanvasGruop;
  };

  explicit ShopPanel(Links ui) : ui(std::move(ui)) {}

  virtual void Init();
  // Shows all that is on sale now.
  virtual void InitState();
  bool IsInited() const { return isInited; }

 protected:
  // These hide the list while it settles: at the first showing, and after a purchase.
  virtual Routine ReloadScroll();
  virtual Routine ReloadScroll2();
  void Reload(Routine routine);
  void ArrangeContent() const;
  std::vector<Ref<ShopItemBase>> PackWidgets() const;

  Links ui;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ListenForPurchases();
  void ShowSale(const SalePackDataModel& model);
  Routine Settle(float seconds);

  // Made as their packs come on offer, and kept.
  std::map<TypePackIAP, Ref<ShopItemBase>> saleItems;
  RoutineHandle actionReloadScroll;
  bool isInited = false;
};

// The shop as a suggestion: a few chosen packs, and the rest behind a button.
class ShopSuggetPanel : public ShopPanel {
 public:
  ShopSuggetPanel(Links ui, Button& moreOffer);

  void Init() override;
  void InitState() override;

 private:
  Routine ReloadScroll() override;
  void OnClickMoreOffer();

  Ref<Button> moreOffer;
};

}  // namespace pelmora
