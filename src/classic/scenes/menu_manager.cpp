/*
 * Runs the menu screen: it wires the buttons, brings them in on a timed sequence and sends taps on
 * to popups or to the play scene. OnFirstFrame adds the listeners and fills the level label, then
 * InitViews hides the buttons, coins and logo and schedules their entrances. Popups are held as
 * Refs and tested at the moment of use, so a menu built without one ignores the request. Playing
 * the current level and picking one from the list both end in HideView.
 */
#include "classic/scenes/menu_manager.h"

#include "board/configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/popups/buy_item_popup.h"
#include "classic/popups/level_popup.h"
#include "classic/popups/reward_popup.h"
#include "classic/popups/setting_popup.h"
#include "classic/popups/shop_popup.h"
#include "classic/popups/spin_popup.h"
#include "classic/popups/start_pack_popup.h"
#include "classic/scenes/scene_names.h"
#include "classic/services/admob_manager.h"
#include "classic/services/sound_manager.h"
#include "classic/widgets/star_group.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "skin/motions.h"

namespace pelmora::classic {
namespace {

constexpr int kHackTaps = 10;
constexpr float kBob = -30;
constexpr float kBobTime = 1;

}  // namespace

void MenuManager::OnFirstFrame() {
  // Serves the buttons whose action is a method of this class without arguments; the listeners
  // written out below call a popup directly and test its Ref at the tap.
  const auto on = [this](const Link<KQUIButton>& button, void (MenuManager::*action)()) {
    button->OnPointerClickCallBack_Completed.Listen({this, action});
  };
  ui.btnSetting->OnPointerClickCallBack_Completed.Listen({this, [this] {
                                                            if (ui.settingPopup) ui.settingPopup->OpenSettingPopup();
                                                          }});
  ui.btnGift->OnPointerClickCallBack_Completed.Listen({this, [this] {
                                                         if (ui.startPackPopup) ui.startPackPopup->ShowStartPack();
                                                       }});
  on(ui.btnShop, &MenuManager::OpenShopCoin);
  on(ui.btnPlay, &MenuManager::HideView);
  on(ui.btnParty, &MenuManager::TouchParty);
  on(ui.btnLevel, &MenuManager::OpenPopupLevel);
  ui.btnSpin->OnPointerClickCallBack_Completed.Listen({this, [this] {
                                                         if (ui.spinPopup) ui.spinPopup->OpenSpinPopup();
                                                       }});
  ui.btnPiggyBank->OnPointerClickCallBack_Completed.Listen({this, [this] {
                                                              if (ui.piggyBankPopup) ui.piggyBankPopup->OpenPiggyBank();
                                                            }});
  ui.txtLevel->SetText(fmt::format("Level:{}", FrontEndConfigs::ThisRun().currLevel));
  InitViews();
  Ads().Request_Banner();
}

// Everything is switched off first and each step of the sequence then shows its own group, from
// 0.1 to 1.0. A new button needs a place both in the list here and in a step below, or it stays
// hidden.
void MenuManager::InitViews() {
  ui.lockGroup->SetActive(false);
  for (const Link<KQUIButton>& button : {ui.btnSetting, ui.btnGift, ui.btnShop, ui.btnPlay, ui.btnParty, ui.btnLevel,
                                         ui.btnChest, ui.btnRemoveAd, ui.btnSpin, ui.btnPiggyBank}) {
    button->GetNode().SetActive(false);
  }
  ui.coinGroup->GetNode().SetActive(false);
  ui.logo->GetNode().SetActive(false);

  Sequence entrance(this);
  entrance.CallAt(0.1f, {this, [this] {
                           PlayFrontSound(&SoundManager::PlaySound_ShowView);
                           ui.btnSetting->ShowView();
                           ui.coinGroup->ShowView();
                         }});
  entrance.CallAt(0.3f, {this, [this] {
                           ui.btnShop->ShowView();
                           ui.btnChest->ShowView();
                           ui.btnSpin->ShowView();
                         }});
  entrance.CallAt(0.4f, {this, [this] {
                           // The purchases are read when this step runs. A starter pack already
                           // bought or adverts already removed leave the matching button hidden,
                           // the same tests that SetBuyStarterPackSuccess repeats after a
                           // purchase.
                           if (!FrontEndConfigs::GetBuyIAP(FrontEndConfigs::IAP_ID::brimvale_starter_pack))
                             ui.btnGift->ShowView();
                           if (!FrontEndConfigs::GetRemoveAd()) ui.btnRemoveAd->ShowView();
                           ui.btnPiggyBank->ShowView();
                         }});
  entrance.CallAt(0.45f, {this, [this] { ui.logo->ShowView(); }});
  entrance.CallAt(0.5f, {this, [this] { ui.btnLevel->ShowView(); }});
  entrance.CallAt(0.75f, {this, [this] { ui.btnPlay->ShowView(); }});
  entrance.CallAt(1.0f, {this, [this] {
                           ui.starChest->SetAnimation();
                           // The swing is measured from where the logo stands at this moment, so
                           // it begins well after the entrance at 0.45; a logo still on its way in
                           // would shift the whole swing.
                           Node& logo = ui.logo->GetNode();
                           // Linear, in whole pixels of its swing: the menu is then drawn anew only as the logo reaches
                           // the next pixel, not every frame.
                           const Node* const parent = logo.Parent();
                           // The length of the swing on screen: 30 units times the parent's
                           // vertical scale times the pixels in a unit. At scale 1 and 2 pixels to
                           // a unit it is 60 pixels, so a pass of one second has about 60 steps.
                           // Without a parent the scale counts as 1.
                           const float pixels = std::abs(kBob) * (parent ? std::abs(parent->WorldScale().y) : 1) *
                                                Camera::PixelsPerUnit();
                           logo.Tween()
                               .MoveY(logo.Position().y + kBob, kBobTime)
                               .Ease([pixels](float t) { return skin::InWholePixels(t, pixels); })
                               .Loops(kEndless, Loop::Yoyo);
                         }});
  // From level 2 on, the starter pack is offered straight away, without a tap and without waiting
  // for the entrance to end.
  if (FrontEndConfigs::ThisRun().currLevel > 1 && ui.startPackPopup) ui.startPackPopup->ShowStartPack();
}

void MenuManager::HideView() {
  PlayFrontSound(&SoundManager::PlaySound_HideView);
  // The menu stays on screen while the next scene loads in the background, so the lock goes up
  // before the load begins.
  ui.lockGroup->SetActive(true);
  Scenes::LoadInBackground(FrontScenes::kPlay);
}

// The party button stays hidden; its taps unlock every level of the list.
void MenuManager::TouchParty() {
  // Tested for equality, so the flag is set at the tenth tap and not again. The count belongs to
  // this component, and a menu built anew starts from zero.
  if (++countHack == kHackTaps) FrontEndConfigs::ThisRun().isHackMode = true;
}

void MenuManager::OpenPopupLevel() {
  Log::Debug("OpenPopupLevel");
  if (ui.levelPopup) ui.levelPopup->ShowLevelPopup();
}

void MenuManager::SelectLevel(int level) {
  // Stored before HideView, so that the choice is in the run's record when the play scene is
  // loaded.
  FrontEndConfigs::ThisRun().currSelectLevel = level;
  HideView();
}

// Reads both purchases again instead of assuming which one has just changed, and switches the
// buttons directly, without their entrance.
void MenuManager::SetBuyStarterPackSuccess() {
  ui.btnRemoveAd->GetNode().SetActive(!FrontEndConfigs::GetRemoveAd());
  ui.btnGift->GetNode().SetActive(!FrontEndConfigs::GetBuyIAP(FrontEndConfigs::IAP_ID::brimvale_starter_pack));
}

void MenuManager::OpenShopCoin() {
  if (ui.shopPopup) ui.shopPopup->OpenPopup();
}

void MenuManager::OpenRatePopup() {
  if (ui.ratePopup) ui.ratePopup->OpenRatePopup();
}

void MenuManager::OpenRewardPopup(const std::vector<ConfigItemShopData>& items, bool isShowCollectx2, bool isPaid) {
  // The state is changed even when there is no reward popup to open.
  Configs::ThisRun().gameState = Configs::GAME_STATE::WIN;
  if (ui.rewardPopup) ui.rewardPopup->OpenRewardPopup(items, isShowCollectx2, isPaid);
}

void MenuManager::OpenChestPopup(bool isFullStar) {
  if (ui.chestPopup) ui.chestPopup->OpenChestPopup(isFullStar);
}

// Loading the current scene again builds the menu from the start, which also drops the tap count
// kept here.
void MenuManager::TouchResetScene() { Scenes::Load(Scenes::Current()); }

}  // namespace pelmora::classic
