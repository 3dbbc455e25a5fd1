/*
 * Declares the cells a shop is built from and the button that removes adverts. Each cell receives
 * its item or pack and its scene links on construction, wires its button in OnCreate and handles
 * the tap itself. The two daily cells also refresh on enabling, whereas the store cells wait for
 * InitIAP, since their price depends on the store being ready.
 */
#pragma once

#include "classic/front_end_configs.h"
#include "engine/scene/node.h"

namespace pelmora {
class Label;
}

namespace pelmora::classic {

class KQUIButton;
class KQUIView;

// A booster or coins bought for coins.
class ItemShop : public Component {
 public:
  struct Links {
    Link<Label> txtCounItem;
    Link<Label> txtPrice;
    Link<KQUIButton> btnBuy;
  };

  ItemShop(const ConfigItemShopData& item, const Links& ui) : itemShopData(item), ui(ui) {}

  void TouchBuy();

 private:
  void OnCreate() override;

  // The cell keeps its own copy, and the labels are filled from it once, in OnCreate.
  ConfigItemShopData itemShopData;
  Links ui;
};

// The day's free coins.
class ItemShop_FreeCoin : public Component {
 public:
  struct Links {
    Link<Label> txtCounItem;
    Link<KQUIButton> btnBuy;
  };

  ItemShop_FreeCoin(const ConfigItemShopData& item, const Links& ui) : itemShopData(item), ui(ui) {}

  void Init_ItemShop();
  void TouchBuy();

 private:
  void OnCreate() override;
  // Enabling happens again each time the cell is switched back on, so a cell kept from the day
  // before does not show an old state.
  void OnEnable() override { Init_ItemShop(); }

  ConfigItemShopData itemShopData;
  Links ui;
};

// Coins for a video, a few times a day.
class ItemShop_VideoCoin : public Component {
 public:
  struct Links {
    Link<Label> txtCounItem;
    Link<Label> txtCountVideo;
    Link<KQUIButton> btnBuy;
    // On from the tap until the video reports back, or until no video proves to be available.
    Link<Node> lockGroup;
  };

  ItemShop_VideoCoin(const ConfigItemShopData& item, const Links& ui) : itemShopData(item), ui(ui) {}

  void Init_ItemShop();
  void TouchBuy();

 private:
  void OnCreate() override;
  void OnEnable() override { Init_ItemShop(); }
  // Shared by Init_ItemShop and the video callback, so the label and the button follow the same
  // count.
  void ShowCount();

  ConfigItemShopData itemShopData;
  Links ui;
};

// A store product.
class ItemShopIAP : public Component {
 public:
  struct Links {
    Link<KQUIButton> btnBuy;
    Link<Label> txtPrice;
  };

  // The pack is taken by value and moved in, so a caller that passes a temporary pays for no extra
  // copy.
  ItemShopIAP(ConfigPackData pack, const Links& ui) : configPackData(std::move(pack)), ui(ui) {}

  void InitIAP();
  void TouchBuy();
  const ConfigPackData& Pack() const { return configPackData; }

 protected:
  // Protected rather than private because ItemShopIAP_Item calls it from its own override.
  void OnCreate() override;

  ConfigPackData configPackData;
  Links ui;
};

// A store product that lists what it holds.
class ItemShopIAP_Item : public ItemShopIAP {
 public:
  // These are Refs where Links are used elsewhere: InitPackIAP tests them one by one, so a missing
  // label is allowed.
  struct Counts {
    Ref<Label> txtCount_ItemCoin;
    Ref<Label> txtCount_ItemUndo;
    Ref<Label> txtCount_ItemSuggest;
    Ref<Label> txtCount_ItemShuffle;
  };

  ItemShopIAP_Item(ConfigPackData pack, const Links& ui, const Counts& counts)
      : ItemShopIAP(std::move(pack), ui), counts(counts) {}

  // Reads the counts out of the pack alone, so unlike InitIAP it does not need the store and can
  // run during creation.
  void InitPackIAP();

 private:
  void OnCreate() override;

  Counts counts;
};

// One item of a pack, shown in an offer.
class ItemPack : public Component {
 public:
  struct Links {
    Link<Label> txtCountItem;
    Link<KQUIView> itemPackView;
  };

  explicit ItemPack(const Links& ui) : ui(ui) {}

  // Filling in and showing are separate calls, so an offer can set its items first and bring them
  // in later.
  void SetItemPack(const ConfigItemShopData& item);
  void ShowItemPack();

 private:
  Links ui;
};

// The menu's button that buys the removal of adverts.
class RemoveAdButton : public Component {
 public:
  RemoveAdButton(Link<KQUIButton> btnRemoveAd, Link<Node> lockGroup) : btnRemoveAd(btnRemoveAd), lockGroup(lockGroup) {}

  void Init_Button();
  void TouchRemoveAd();

 private:
  void OnCreate() override;

  Link<KQUIButton> btnRemoveAd;
  // On while a purchase is under way, from the tap until the store answers.
  Link<Node> lockGroup;
};

}  // namespace pelmora::classic
