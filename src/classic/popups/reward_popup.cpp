/*
 * Shows items and pays them out through FrontEndConfigs::BuySucces_ItemShop. RewardPopup makes a
 * RewardItem row for each item, reveals them along a timed sequence, and pays on closing or after
 * a finished video; isPaid tells both paths whether the plain amount has been given. FreeItemPopup
 * offers a single item, which is paid after a successful video, while closing gives nothing. In
 * both, lockGroup is on while a video or a closing is under way.
 */
#include "classic/popups/reward_popup.h"

#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/popups/buy_item_popup.h"
#include "classic/services/admob_manager.h"
#include "classic/services/menu_analytics.h"
#include "classic/services/sound_manager.h"
#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pelmora::classic {

void RewardItem::InitSpinItem(const ConfigItemShopData& item) {
  configItemShopData = item;
  ui.icon->SetSprite(Sprite(ItemIcon(item.shopItemType)));
  ui.txtCountItem->SetText(fmt::format("+{}", item.countItem));
  // The row is filled in now but kept out of sight until the popup's sequence calls ShowView.
  ui.view->GetNode().SetActive(false);
}

void RewardItem::ShowView() const { ui.view->ShowView(); }

void RewardPopup::OnCreate() {
  // From here on Instance() finds this popup; one created later would take its place.
  ThisRun().instance = this;
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &RewardPopup::TouchClose});
  ui.btnWatchAds->OnPointerClickCallBack_Completed.Listen({this, &RewardPopup::TouchWatchAds});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
}

// With paid set, closing pays nothing more and a video adds the plain amount once. The list is
// copied, so paying later does not depend on the caller's vector.
void RewardPopup::OpenRewardPopup(const std::vector<ConfigItemShopData>& items, bool showCollectx2, bool paid) {
  listDatas = items;
  GetNode().SetActive(true);
  EnsureCreated();
  isShowCollectx2 = showCollectx2;
  isPaid = paid;
  InitViews();
}

void RewardPopup::InitViews() {
  PlayFrontSound(&SoundManager::PlaySound_Reward);
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  ui.btnWatchAds->GetNode().SetActive(false);
  // Rows of an earlier opening have to go first, or they would stand beside the new ones.
  ui.contentReward->DestroyChildren();
  // It starts from nothing so that the tween below has something to grow.
  ui.objLight->SetScale(0);
  for (const ConfigItemShopData& item : listDatas) ui.rewardRow.Make<RewardItem>(&*ui.contentReward).InitSpinItem(item);
  // The popup comes in at 0.1 s, the light grows from 0.2 to 0.5 s, the rows appear at 0.6 s and
  // the buttons at 1.0 s.
  Sequence show(this);
  show.CallAt(0.1f, {this, [this] { ui.popup->ShowView(); }});
  show.Insert(0.2f, ui.objLight->Tween().Scale(1, 0.3f).Ease(Ease::OutBack));
  show.CallAt(0.6f, {this, [this] {
                       SetRotateLight();
                       for (Node* row : ui.contentReward->Children()) {
                         // A child without a RewardItem is passed over, so the row template's
                         // component is what makes it appear.
                         if (RewardItem* item = row->Get<RewardItem>()) item->ShowView();
                         PlayFrontSound(&SoundManager::PlaySound_WinStarPop);
                       }
                     }});
  show.CallAt(1.0f, {this, [this] {
                       ui.btnClose->ShowView();
                       // The button was switched off above, so it stays away unless the caller
                       // asked for the double offer.
                       if (isShowCollectx2) ui.btnWatchAds->ShowView();
                     }});
}

void RewardPopup::SetRotateLight() {
  Node& light = *ui.objLight;
  // This is a quarter turn per second without end. Incremental loops go on from where the last one
  // stopped, so a light at 0 passes -90, then -180; linear easing keeps the speed even between
  // them.
  light.Tween().Turn(light.Rotation() - 90, 1).Ease(Ease::Linear).Loops(kEndless, Loop::Incremental);
}

void RewardPopup::TouchClose() {
  PlayFrontSound(&SoundManager::PlaySound_Cash);
  // The exchange marks the items as paid and returns the earlier value, so a second call during
  // the 0.1 s before the hide pays nothing.
  if (!std::exchange(isPaid, true)) {
    for (const ConfigItemShopData& item : listDatas) FrontEndConfigs::BuySucces_ItemShop(item);
  }
  ui.lockGroup->SetActive(true);
  Routines::After(Seconds(0.1), {this, [this] { ui.popup->HideView(); }});
}

void RewardPopup::TouchWatchAds() {
  ui.lockGroup->SetActive(true);
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 // The lock comes off whatever the outcome, so after a failed
                                 // video the player can try again or close.
                                 ui.lockGroup->SetActive(false);
                                 if (state != AdsState::SUCCESS) return;
                                 WatchAds_Finished();
                                 LogShowReward("RewardPopUp");
                               }},
                              "", 0);
}

// Twice over in all: what was paid already counts as the first time.
void RewardPopup::WatchAds_Finished() {
  PlayFrontSound(&SoundManager::PlaySound_Cash);
  // Take an item with a count of 3. If it was paid before, the factor is 1 and another 3 makes 6;
  // if not, the factor is 2 and all 6 are paid here.
  const int times = std::exchange(isPaid, true) ? 1 : 2;
  // The loop variable is a copy on purpose: multiplying it leaves the plain counts in listDatas as
  // they were.
  for (ConfigItemShopData item : listDatas) {
    item.countItem *= times;
    FrontEndConfigs::BuySucces_ItemShop(item);
  }
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void FreeItemPopup::OnCreate() {
  ThisRun().instance = this;
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &FreeItemPopup::TouchClose});
  ui.btnWatchAds->OnPointerClickCallBack_Completed.Listen({this, &FreeItemPopup::TouchWatchAds});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
}

void FreeItemPopup::OpenFreeItemPopup(FrontEndConfigs::ITEMHELP_TYPE itemType) {
  // Cleared at each opening, so that IsSuccess speaks of the present offer and not of an earlier
  // one.
  isSuccess = false;
  // The booster kind is turned into a shop item because both the icon and the payment work with
  // that type.
  configItemShop = {.shopItemType = FrontEndConfigs::ConvertItemHelpTypeToShopItem(itemType), .countItem = 1};
  ui.icon->SetSprite(Sprite(ItemIcon(configItemShop.shopItemType)));
  ui.txtCount->SetText(std::to_string(configItemShop.countItem));
  GetNode().SetActive(true);
  EnsureCreated();
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnWatchAds->GetNode().SetActive(false);
  // Availability is asked at opening, before the button comes into view at 0.4 s.
  ui.btnWatchAds->SetInteractable(Ads().isRewardAds_Avaiable());
  ui.btnClose->GetNode().SetActive(false);
  Sequence show(this);
  show.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  show.CallAt(0.4f, {this, [this] { ui.btnWatchAds->ShowView(); }});
  // The way out appears 0.8 s after the video button.
  show.CallAt(1.2f, {this, [this] { ui.btnClose->ShowView(); }});
}

void FreeItemPopup::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void FreeItemPopup::TouchWatchAds() {
  ui.lockGroup->SetActive(true);
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 ui.lockGroup->SetActive(false);
                                 if (state != AdsState::SUCCESS) return;
                                 // The button stays off while the reward is being paid;
                                 // WatchAds_Finished switches it on again.
                                 ui.btnWatchAds->SetInteractable(false);
                                 WatchAds_Finished();
                                 LogShowReward("FreeItem");
                               }},
                              "", 0);
}

void FreeItemPopup::WatchAds_Finished() {
  PlayFrontSound(&SoundManager::PlaySound_Cash);
  // Success is recorded before the hide starts, so code that runs when the popup closes can
  // already read it.
  isSuccess = true;
  Log::Debug("WatchAds_FinishedWatchAds_Finished");
  Log::Debug("{} {}", configItemShop.countItem, configItemShop.shopItemType);
  FrontEndConfigs::BuySucces_ItemShop(configItemShop);
  ui.btnWatchAds->SetInteractable(true);
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

}  // namespace pelmora::classic
