/*
 * Fills the shop's cells and carries out what their buttons do. Cells for coins, the daily gift
 * and videos pay out through FrontEndConfigs::BuySucces_ItemShop, while store products are handed
 * to the popup that is running. RemoveAdButton deals with PurchaserManager itself. The daily
 * limits are kept in FrontEndConfigs, and the daily cells read them again whenever they are
 * enabled.
 */
#include "classic/popups/shop_cells.h"

#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/popups/shop_popup.h"
#include "classic/popups/win_popup.h"
#include "classic/services/admob_manager.h"
#include "classic/services/sound_manager.h"
#include "classic/store/purchaser_manager.h"
#include "classic/widgets/notification_popup.h"
#include "engine/core/log.h"
#include "engine/graphics/label.h"

namespace pelmora::classic {

void ItemShop::OnCreate() {
  ui.btnBuy->OnPointerClickCallBack_Completed.Listen({this, &ItemShop::TouchBuy});
  ui.txtCounItem->SetText(fmt::format("x{}", itemShopData.countItem));
  ui.txtPrice->SetText(std::to_string(itemShopData.price));
}

void ItemShop::TouchBuy() {
  // A balance equal to the price is enough: 100 coins buy an item at 100 and leave 0. This check
  // is what keeps the subtraction below from going under zero.
  if (FrontEndConfigs::ThisRun().currCoin < itemShopData.price) {
    Log::Error("Not enough Coin!");
    return Toast("Not enough Coin!");
  }
  PlayFrontSound(&SoundManager::PlaySound_Cash);
  FrontEndConfigs::SetCoin(FrontEndConfigs::ThisRun().currCoin - itemShopData.price);
  FrontEndConfigs::BuySucces_ItemShop(itemShopData);
  Toast("Buy Success!");
}

void ItemShop_FreeCoin::OnCreate() {
  ui.btnBuy->OnPointerClickCallBack_Completed.Listen({this, &ItemShop_FreeCoin::TouchBuy});
  ui.txtCounItem->SetText(std::to_string(itemShopData.countItem));
}

// The button follows the daily check, so the cell offers the gift again once that check allows it.
void ItemShop_FreeCoin::Init_ItemShop() { ui.btnBuy->SetInteractable(FrontEndConfigs::CheckDaily_FreeCoin()); }

void ItemShop_FreeCoin::TouchBuy() {
  // The button goes off and the day is marked before the coins are paid, so neither a second tap
  // nor the next OnEnable offers the gift again.
  ui.btnBuy->SetInteractable(false);
  FrontEndConfigs::SetDaily_FreeCoin();
  PlayFrontSound(&SoundManager::PlaySound_Cash);
  FrontEndConfigs::BuySucces_ItemShop(itemShopData);
}

void ItemShop_VideoCoin::OnCreate() {
  ui.btnBuy->OnPointerClickCallBack_Completed.Listen({this, &ItemShop_VideoCoin::TouchBuy});
  ui.txtCounItem->SetText(fmt::format("x{}", itemShopData.countItem));
}

void ItemShop_VideoCoin::Init_ItemShop() {
  // On the first visit of a day the day is marked and the count filled up to its maximum. Later
  // visits skip this, or reopening the shop would hand out fresh videos.
  if (FrontEndConfigs::CheckDaily_VideoCoin()) {
    FrontEndConfigs::SetDaily_VideoCoin();
    FrontEndConfigs::SetDaily_VideoCoin_Count(FrontEndConfigs::DAILY_VIDEOCOIN_MAX);
  }
  ShowCount();
}

void ItemShop_VideoCoin::ShowCount() {
  const int left = FrontEndConfigs::GetDaily_VideoCoin_Count();
  ui.txtCountVideo->SetText(std::to_string(left));
  ui.btnBuy->SetInteractable(left > 0);
}

void ItemShop_VideoCoin::TouchBuy() {
  ui.lockGroup->SetActive(true);
  if (!Ads().isRewardAds_Avaiable()) {
    // No callback will come on this path, so the lock has to be taken off here.
    ui.lockGroup->SetActive(false);
    return Toast("No Video Available!");
  }
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 ui.lockGroup->SetActive(false);
                                 if (state == AdsState::FAIL) return Toast("Claim Reward Fail!");
                                 PlayFrontSound(&SoundManager::PlaySound_Cash);
                                 // The day's free coins are a gift of their own, which a video does not use up.
                                 FrontEndConfigs::SetDaily_VideoCoin_AddCount();
                                 FrontEndConfigs::BuySucces_ItemShop(itemShopData);
                                 // The count has just changed, so the label and button are brought
                                 // into line; at 0 the button goes off.
                                 ShowCount();
                               }},
                              "", 0);
}

void ItemShopIAP::OnCreate() { ui.btnBuy->OnPointerClickCallBack_Completed.Listen({this, &ItemShopIAP::TouchBuy}); }

// Until the store is initialized the price is blank and the button off. Calling this again once
// the store is ready fills both in.
void ItemShopIAP::InitIAP() {
  const Ref<PurchaserManager> store = PurchaserManager::Instance();
  const bool isReady = store && store->IsInitialized();
  ui.txtPrice->SetText(isReady ? PriceOf(configPackData.idPack) : "");
  ui.btnBuy->SetInteractable(isReady);
}

// The purchase goes to the running shop first and otherwise to the running win popup. With neither
// running, the tap does nothing.
void ItemShopIAP::TouchBuy() {
  if (const Ref<ShopPopup2> shop = ShopPopup2::Instance(); shop && shop->IsRunning()) {
    return shop->TouchBuy_ShopItem(configPackData);
  }
  if (const Ref<WinPopup> win = WinPopup::Instance(); win && win->IsRunning()) win->BuyRemoveAd(configPackData);
}

void ItemShopIAP_Item::OnCreate() {
  // This override replaces the base one, so without this call the buy button would have no
  // listener.
  ItemShopIAP::OnCreate();
  InitPackIAP();
}

void ItemShopIAP_Item::InitPackIAP() {
  using enum FrontEndConfigs::SHOPITEM;
  const auto show = [this](const Ref<Label>& label, FrontEndConfigs::SHOPITEM kind) {
    // A label that was not linked is skipped, so a pack can show fewer than four counts. A count
    // of 3 reads x3.
    if (label) label->SetText(fmt::format("x{}", FrontEndConfigs::GetCountItem_Pack_ItemType(kind, configPackData)));
  };
  show(counts.txtCount_ItemCoin, COIN);
  show(counts.txtCount_ItemUndo, UNDO);
  show(counts.txtCount_ItemSuggest, SUGGEST);
  show(counts.txtCount_ItemShuffle, SHUFFLE);
}

void ItemPack::SetItemPack(const ConfigItemShopData& item) {
  ui.txtCountItem->SetText(fmt::format("x{}", item.countItem));
}

void ItemPack::ShowItemPack() { ui.itemPackView->ShowView(); }

void RemoveAdButton::OnCreate() {
  btnRemoveAd->OnPointerClickCallBack_Completed.Listen({this, &RemoveAdButton::TouchRemoveAd});
}

// The button shows only while GetRemoveAd is false. It is not run by OnCreate, so the state is
// settled when this is called.
void RemoveAdButton::Init_Button() { btnRemoveAd->GetNode().SetActive(!FrontEndConfigs::GetRemoveAd()); }

void RemoveAdButton::TouchRemoveAd() {
  lockGroup->SetActive(true);
  PurchaserManager::Instance()->BuyConsumable(
      FrontEndConfigs::IAP_ID::removead,
      {this, [this](const std::string& product, PurchaserManager::IAP_CALLBACK_STATE state) {
         // The lock comes off before the outcome is looked at, so none of the returns below can
         // leave it on.
         lockGroup->SetActive(false);
         if (state == PurchaserManager::IAP_CALLBACK_STATE::FAIL) return Toast("Buy Fail!");
         // The answer names its product as text, hence the comparison with the enum's name; an
         // answer for another product is ignored.
         if (product != EnumName(FrontEndConfigs::IAP_ID::removead)) return;
         Toast("RemoveAd Success!");
         // Reads the removal flag again, which hides the button once the flag is set.
         Init_Button();
       }});
}

}  // namespace pelmora::classic
