#pragma once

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

// One row of won or bought things.
class RewardItem : public Component {
 public:
  struct Links {
    Link<Image> icon;
    Link<Label> txtCountItem;
    Link<KQUIView> view;
  };

  explicit RewardItem(const Links& ui) : ui(ui) {}

  void InitSpinItem(const ConfigItemShopData& item);
  void ShowView() const;
  const ConfigItemShopData& Item() const { return configItemShopData; }

 private:
  Links ui;
  ConfigItemShopData configItemShopData;
};

// Shows won or bought things, and pays them as it closes unless they have been paid already; a video pays them
// twice over.
class RewardPopup : public Component {
 public:
  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnWatchAds;
    Link<Node> lockGroup;
    Link<Node> objLight;
    Link<Node> contentReward;
    Template rewardRow;
  };

  // This run's, once one is made.
  static Ref<RewardPopup> Instance() { return ThisRun().instance; }

  explicit RewardPopup(Links ui) : ui(std::move(ui)) {}

  void OpenRewardPopup(const std::vector<ConfigItemShopData>& items, bool isShowCollectx2, bool isPaid);
  void TouchClose();
  void TouchWatchAds();
  void WatchAds_Finished();
  void SetRotateLight();

 private:
  struct Run {
    Ref<RewardPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  void InitViews();

  Links ui;
  std::vector<ConfigItemShopData> listDatas;
  bool isShowCollectx2 = true;
  bool isPaid = false;
};

// Offers one booster for a video.
class FreeItemPopup : public Component {
 public:
  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnWatchAds;
    Link<Node> lockGroup;
    Link<Image> icon;
    Link<Label> txtCount;
  };

  // This run's, once one is made.
  static Ref<FreeItemPopup> Instance() { return ThisRun().instance; }

  explicit FreeItemPopup(const Links& ui) : ui(ui) {}

  void OpenFreeItemPopup(FrontEndConfigs::ITEMHELP_TYPE itemType);
  void TouchClose();
  void TouchWatchAds();
  void WatchAds_Finished();
  bool IsSuccess() const { return isSuccess; }

 private:
  struct Run {
    Ref<FreeItemPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;

  Links ui;
  ConfigItemShopData configItemShop;
  bool isSuccess = false;
};

}  // namespace pelmora::classic
