#pragma once

#include <string>
#include <vector>

#include "classic/front_end_configs.h"
#include "engine/scene/template.h"
#include "engine/system/run_records.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

class KQUIButton;
class KQUIView;
class RewardItem;

// Sells one booster for coins; it stays open for more.
class BuyItemPopup : public Component {
 public:
  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnWatchAds;
    Link<Node> lockGroup;
    Link<Image> icon;
    Link<Label> txtCount;
    Link<Label> txtPrice;
  };

  // This run's, once one is made.
  static Ref<BuyItemPopup> Instance() { return ThisRun().instance; }

  explicit BuyItemPopup(const Links& ui) : ui(ui) {}

  void OpenBuyItemPopup(FrontEndConfigs::ITEMHELP_TYPE itemType);
  void TouchBuyItem();
  void TouchClose();
  void HidePopup_Finished() { GetNode().SetActive(false); }
  const ConfigItemShopData& Offer() const { return configItemShop; }

 private:
  struct Run {
    Ref<BuyItemPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;

  Links ui;
  ConfigItemShopData configItemShop;
};

// Shows a booster button as locked, open, or asking for more.
class ButtonItemLockManager : public Component {
 public:
  struct Links {
    std::vector<Ref<Node>> listObj_Opens;
    std::vector<Ref<Node>> listObj_Locks;
    Link<Node> addObj;
  };

  explicit ButtonItemLockManager(Links ui) : ui(std::move(ui)) {}

  void ShowButtonItem_Lock(bool isLock);
  void ShowAddIcon();

 private:
  void OnFirstFrame() override { ui.addObj->SetActive(false); }

  Links ui;
};

// The star chest: a few coins and boosters, rolled as it opens and paid for a video.
class ChestPopup : public Component {
 public:
  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnWatchAds;
    // Says why the button is greyed, when no video is to be had.
    Link<Node> txtNoVideo;
    Link<Node> lockGroup;
    Link<Node> objLight;
    Link<Node> objChest;
    Link<Node> objChest2;
    Link<Node> contentReward;
    Template rewardRow;
    Link<Node> fx1;
    Link<Node> fx2;
    Link<Node> fx3;
  };

  // This run's, once one is made.
  static Ref<ChestPopup> Instance() { return ThisRun().instance; }

  explicit ChestPopup(Links ui) : ui(std::move(ui)) {}

  void OpenChestPopup(bool isFullStar);
  void TouchWatchAds();
  void TouchClose();
  void HidePopup_Finished();
  void SetRotateLight();

 private:
  struct Run {
    Ref<ChestPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  Routine Opening();

  Links ui;
  std::vector<ConfigItemShopData> listDatas;
};

// The contents of a star chest, by the given roll of uniform integers in [low, high).
std::vector<ConfigItemShopData> RollChest(bool isFullStar);

// The picture of a booster or of coins.
std::string ItemIcon(FrontEndConfigs::SHOPITEM kind);

}  // namespace pelmora::classic
