/*
 * Runs two popups that hand out boosters, and the states of a booster button. BuyItemPopup sells
 * one booster at a time for coins, while ChestPopup rolls its contents on opening and grants them
 * after a rewarded video. Both grant through BuySucces_ItemShop. Each opening resets the views and
 * then reveals them in steps; closing sets lockGroup and hides the popup view, and the node is
 * switched off only when that hiding reports its end.
 */
#include "classic/popups/buy_item_popup.h"

#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/play/game_play_scene.h"
#include "classic/popups/reward_popup.h"
#include "classic/services/admob_manager.h"
#include "classic/services/menu_analytics.h"
#include "classic/services/sound_manager.h"
#include "classic/widgets/notification_popup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pelmora::classic {

std::string ItemIcon(FrontEndConfigs::SHOPITEM kind) {
  switch (kind) {
    case FrontEndConfigs::SHOPITEM::COIN: return "icon/coin";
    case FrontEndConfigs::SHOPITEM::UNDO: return "icon/undo";
    case FrontEndConfigs::SHOPITEM::SUGGEST: return "classic/hint";
    case FrontEndConfigs::SHOPITEM::SHUFFLE: return "icon/shuffle";
  }
  // Reached only by a value outside the cases above, which then shows as coins.
  return "icon/coin";
}

void BuyItemPopup::OnCreate() {
  ThisRun().instance = this;
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &BuyItemPopup::TouchClose});
  // Despite its name, this button pays with coins: TouchBuyItem shows no advert.
  ui.btnWatchAds->OnPointerClickCallBack_Completed.Listen({this, &BuyItemPopup::TouchBuyItem});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, &BuyItemPopup::HidePopup_Finished});
}

void BuyItemPopup::OpenBuyItemPopup(FrontEndConfigs::ITEMHELP_TYPE itemType) {
  // The offer is fixed here and TouchBuyItem reads it back, so the price shown is the price
  // charged.
  configItemShop = {.shopItemType = FrontEndConfigs::ConvertItemHelpTypeToShopItem(itemType),
                    .countItem = 1,
                    .price = FrontEndConfigs::ThisRun().COIN_PRICE_ITEM};
  ui.icon->SetSprite(Sprite(ItemIcon(configItemShop.shopItemType)));
  ui.txtCount->SetText(std::to_string(configItemShop.countItem));
  ui.txtPrice->SetText(std::to_string(configItemShop.price));
  GetNode().SetActive(true);
  EnsureCreated();
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  // TouchClose leaves the lock on, so each opening has to lift it.
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnWatchAds->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  // Reveals the popup first, then the buy button at 0.4 and the close button at 1.2.
  Sequence timeline(this);
  timeline.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  timeline.CallAt(0.4f, {this, [this] { ui.btnWatchAds->ShowView(); }});
  timeline.CallAt(1.2f, {this, [this] { ui.btnClose->ShowView(); }});
}

// Coins buy the booster whatever the adverts do.
void BuyItemPopup::TouchBuyItem() {
  // Exactly the price is enough: 100 coins buy at a price of 100 and leave 0.
  if (FrontEndConfigs::ThisRun().currCoin < configItemShop.price) return Toast("Not enough Coin!");
  FrontEndConfigs::SetCoin(FrontEndConfigs::ThisRun().currCoin - configItemShop.price);
  FrontEndConfigs::BuySucces_ItemShop(configItemShop);
  Toast("Buy Success!");
  // Refreshes the counts on the play scene, if there is one, because the popup stays open over it.
  // Each further tap buys the same offer again.
  if (const Ref<GamePlayScene> play = GamePlayScene::Instance()) play->ShowBoosterCounts();
}

void BuyItemPopup::TouchClose() {
  ui.lockGroup->SetActive(true);
  // The node stays active while the view hides; HidePopup_Finished switches it off afterwards.
  ui.popup->HideView();
}

void ButtonItemLockManager::ShowButtonItem_Lock(bool isLock) {
  for (const Ref<Node>& node : ui.listObj_Locks) node->SetActive(isLock);
  for (const Ref<Node>& node : ui.listObj_Opens) node->SetActive(!isLock);
  // Locked and open both exclude the add icon, so the button shows one of three states.
  ui.addObj->SetActive(false);
}

void ButtonItemLockManager::ShowAddIcon() {
  // Both lists go dark here, so a later return to locked or open has to go through
  // ShowButtonItem_Lock.
  for (const Ref<Node>& node : ui.listObj_Locks) node->SetActive(false);
  for (const Ref<Node>& node : ui.listObj_Opens) node->SetActive(false);
  ui.addObj->SetActive(true);
}

std::vector<ConfigItemShopData> RollChest(bool isFullStar) {
  using enum FrontEndConfigs::SHOPITEM;
  // The upper bound is exclusive: 50 to 99 coins, and coins are in every chest.
  std::vector<ConfigItemShopData> contents{{.shopItemType = COIN, .countItem = Random::Range(50, 100)}};
  const auto maybe = [&contents](FrontEndConfigs::SHOPITEM kind, int count) {
    // A roll of 0 adds no entry, so no row with a zero count appears.
    if (count >= 1) contents.push_back({.shopItemType = kind, .countItem = count});
  };
  maybe(UNDO, Random::Range(0, 2));
  // A full-star chest gives 1 or 2 of these, so it never lacks them; other chests give 0 or 1, as
  // for the two other boosters.
  maybe(SUGGEST, isFullStar ? Random::Range(1, 3) : Random::Range(0, 2));
  maybe(SHUFFLE, Random::Range(0, 2));
  return contents;
}

void ChestPopup::OnCreate() {
  ThisRun().instance = this;
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &ChestPopup::TouchClose});
  ui.btnWatchAds->OnPointerClickCallBack_Completed.Listen({this, &ChestPopup::TouchWatchAds});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, &ChestPopup::HidePopup_Finished});
}

// Each opening holds only what it rolled.
void ChestPopup::OpenChestPopup(bool isFullStar) {
  // Rolled once per opening and kept, so that the rows shown and the items granted in
  // TouchWatchAds are the same.
  listDatas = RollChest(isFullStar);
  GetNode().SetActive(true);
  EnsureCreated();
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnWatchAds->GetNode().SetActive(false);
  ui.btnWatchAds->SetInteractable(Ads().isRewardAds_Avaiable());
  ui.txtNoVideo->SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  // Clears the rows of an earlier opening before new ones are made from listDatas.
  ui.contentReward->DestroyChildren();
  // Opening grows these from nothing, so they must start at scale 0 each time.
  for (Node* node : {&*ui.objLight, &*ui.objChest, &*ui.objChest2}) node->SetScale(0);
  // The closed chest starts here and Opening moves it to (0, -338).
  ui.objChest2->SetPosition({390, -173});
  for (const ConfigItemShopData& item : listDatas) ui.rewardRow.Make<RewardItem>(&*ui.contentReward).InitSpinItem(item);
  StartRoutine(Opening());
}

// Plays the opening as one timeline: the popup view appears after 2.6 seconds, the open chest at
// 2.7, the reward rows at 3.1, the video button at 3.5 and the close button at 6.5.
Routine ChestPopup::Opening() {
  Node& closed = *ui.objChest2;
  closed.SetActive(true);
  closed.SetScale(0.35f);
  closed.Tween().Move({0, -338}, 0.3f).Ease(Ease::OutQuad);
  closed.Tween().Scale(1, 0.3f).Ease(Ease::OutBack);
  co_await Seconds(0.5);
  Log::Debug("AAAAAAAAAAAAA");
  closed.Tween().Shake({10, 10}, 2).Ease(Ease::InQuart);
  closed.Tween().Wobble(20, 2).Ease(Ease::InQuart);
  // Slightly longer than the shake and wobble of 2, so that both end before the popup appears.
  co_await Seconds(2.1);
  ui.popup->ShowView();
  co_await Seconds(0.1);
  closed.SetActive(false);
  ui.fx1->SetActive(true);
  ui.fx2->SetActive(true);
  PlayFrontSound(&SoundManager::PlaySound_PhaoGiay);
  ui.objLight->Tween().Scale(1, 0.3f).Ease(Ease::OutBack);
  ui.objChest->Tween().Scale(1, 0.3f).Ease(Ease::OutBack);
  co_await Seconds(0.4);
  // Starts only after the light has had time to grow to full size, which takes 0.3 of the 0.4
  // seconds waited.
  SetRotateLight();
  ui.fx3->SetActive(true);
  for (Node* row : ui.contentReward->Children()) row->Get<RewardItem>()->ShowView();
  co_await Seconds(0.4);
  ui.btnWatchAds->ShowView();
  ui.txtNoVideo->SetActive(!Ads().isRewardAds_Avaiable());
  co_await Seconds(3);
  ui.btnClose->ShowView();
}

void ChestPopup::SetRotateLight() {
  Node& light = *ui.objLight;
  // The linear ease keeps the speed even where one loop meets the next.
  light.Tween().Turn(light.Rotation() - 90, 1).Ease(Ease::Linear).Loops(kEndless, Loop::Incremental);
}

void ChestPopup::TouchWatchAds() {
  ui.lockGroup->SetActive(true);
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 // Lifted for every outcome, so that after a failed video the
                                 // player can try again or close.
                                 ui.lockGroup->SetActive(false);
                                 if (state != AdsState::SUCCESS) return;
                                 PlayFrontSound(&SoundManager::PlaySound_Cash);
                                 for (const ConfigItemShopData& item : listDatas)
                                   FrontEndConfigs::BuySucces_ItemShop(item);
                                 // Locked again once the items are granted, so that they cannot be
                                 // claimed twice while the popup hides.
                                 ui.lockGroup->SetActive(true);
                                 ui.popup->HideView();
                                 LogShowReward("ChestCollect");
                               }},
                              "", 0);
}

void ChestPopup::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void ChestPopup::HidePopup_Finished() {
  // Opening switches these on, so they must be off before the chest is shown again.
  for (Node* node : {&*ui.fx1, &*ui.fx2, &*ui.fx3}) node->SetActive(false);
  GetNode().SetActive(false);
}

}  // namespace pelmora::classic
