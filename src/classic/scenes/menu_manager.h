#pragma once

#include <vector>

#include "classic/front_end_configs.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {
class Label;
}

namespace pelmora::classic {

class ChestPopup;
class KQUIButton;
class KQUIView;
class LevelPopup;
class PiggyBankPopup;
class RatePopup;
class RewardPopup;
class SettingPopup;
class ShopPopup2;
class SpinPopup;
class StarChestButton;
class StartPackPopup;

// The front end's title screen: its buttons come in one after another, and each opens its popup.
class MenuManager : public Component {
 public:
  struct Links {
    Link<KQUIButton> btnSetting;
    Link<KQUIButton> btnGift;
    Link<KQUIButton> btnShop;
    Link<KQUIButton> btnPlay;
    Link<KQUIButton> btnParty;
    Link<KQUIButton> btnLevel;
    Link<KQUIButton> btnRemoveAd;
    Link<KQUIButton> btnChest;
    Link<KQUIButton> btnSpin;
    Link<KQUIButton> btnPiggyBank;
    Link<Label> txtLevel;
    Link<KQUIView> coinGroup;
    Link<KQUIView> logo;
    Link<Node> lockGroup;
    Link<StarChestButton> starChest;

    Ref<ShopPopup2> shopPopup;
    Ref<StartPackPopup> startPackPopup;
    Ref<SettingPopup> settingPopup;
    Ref<RatePopup> ratePopup;
    Ref<LevelPopup> levelPopup;
    Ref<RewardPopup> rewardPopup;
    Ref<ChestPopup> chestPopup;
    Ref<SpinPopup> spinPopup;
    Ref<PiggyBankPopup> piggyBankPopup;
  };

  // This run's, once one is made.
  static Ref<MenuManager> Instance() { return ThisRun().instance; }

  explicit MenuManager(const Links& ui) : ui(ui) {}

  void InitViews();
  void HideView();
  void TouchParty();
  void OpenPopupLevel();
  void SelectLevel(int level);
  void SetBuyStarterPackSuccess();
  void OpenShopCoin();
  void OpenRatePopup();
  // The items have been stored already when `isPaid` is set.
  void OpenRewardPopup(const std::vector<ConfigItemShopData>& items, bool isShowCollectx2, bool isPaid = false);
  void OpenChestPopup(bool isFullStar);
  void TouchResetScene();
  // Nothing on the menu waits for the reward or the chest popup to finish.
  void SetRewardPpopup_Finished() {}
  void CloseChestPopup() {}

 private:
  struct Run {
    Ref<MenuManager> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override { ThisRun().instance = this; }
  void OnFirstFrame() override;

  Links ui;
  int countHack = 0;
};

}  // namespace pelmora::classic
