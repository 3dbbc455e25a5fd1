/*
 * Runs two offers, a starter pack and the contents of a piggy bank, and a label that follows the
 * bank's coins. Both popups open by activating their node, hiding the panel and its buttons, and
 * showing them again in a timed sequence with the close button last. Buying locks the panel, and
 * the store's callback unlocks it before it looks at the result. The callbacks don't store goods;
 * they only update the display and close the popup.
 */
#include "classic/popups/start_pack_popup.h"

#include <algorithm>

#include "board/configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/popups/shop_cells.h"
#include "classic/scenes/menu_manager.h"
#include "classic/services/sound_manager.h"
#include "classic/store/purchaser_manager.h"
#include "classic/widgets/notification_popup.h"
#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pelmora::classic {

using State = PurchaserManager::IAP_CALLBACK_STATE;

// InitIAP is both a listener and a direct call, which covers a store that gets ready later as well
// as one that was ready first. The pack is set in the constructor and not changed afterwards, so
// filling its items once is enough.
void StartPackPopup::OnCreate() {
  ThisRun().instance = this;
  PurchaserManager::ThisRun().InitializeSucceeded.Listen({this, &StartPackPopup::InitIAP});
  InitIAP();
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &StartPackPopup::TouchClose});
  ui.btnBuy->OnPointerClickCallBack_Completed.Listen({this, &StartPackPopup::TouchBuy});
  Log::Debug("{}", configPackData.idPack);
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
  InitPacks();
}

// Without an initialised store there is no price to show and nothing to buy, so the label is
// emptied and the button disabled. TouchBuy uses the store instance directly and relies on this.
void StartPackPopup::InitIAP() {
  const Ref<PurchaserManager> store = PurchaserManager::Instance();
  const bool isReady = store && store->IsInitialized();
  ui.txtPrice->SetText(isReady ? PriceOf(configPackData.idPack) : "");
  ui.btnBuy->SetInteractable(isReady);
}

void StartPackPopup::InitPacks() {
  // The shorter list sets the limit: surplus goods in the pack have no cell, and surplus cells are
  // left as they are.
  for (size_t i = 0; i < ui.listItemPack.size() && i < configPackData.configItemShopDatas.size(); ++i) {
    ui.listItemPack[i]->SetItemPack(configPackData.configItemShopDatas[i]);
  }
}

// The pack's items show with the panel, so that the player sees what the offer holds.
void StartPackPopup::ShowStartPack() {
  GetNode().SetActive(true);
  EnsureCreated();
  // The store's state may have changed while the popup was closed, so price and button are brought
  // up to date at each showing.
  InitIAP();
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  // A close by TouchClose leaves the lock on, so it has to be lifted here.
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnBuy->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  // The order is panel, buy button at 0.2 seconds, the pack's items at 0.3 and the close button at
  // 1.0, so the offer is complete before it can be dismissed.
  Sequence show(this);
  show.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  show.CallAt(0.2f, {this, [this] { ui.btnBuy->ShowView(); }});
  show.CallAt(0.3f, {this, [this] {
                       for (const Ref<ItemPack>& item : ui.listItemPack) item->ShowItemPack();
                     }});
  show.CallAt(1.0f, {this, [this] { ui.btnClose->ShowView(); }});
}

void StartPackPopup::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void StartPackPopup::TouchBuy() {
  ui.lockGroup->SetActive(true);
  PurchaserManager::Instance()->BuyConsumable(configPackData.idPack,
                                              {this, [this](const std::string& product, State state) {
                                                 // Comes before the checks, so that neither a failure
                                                 // nor an answer for another product leaves the panel
                                                 // locked.
                                                 ui.lockGroup->SetActive(false);
                                                 if (state == State::FAIL) return Toast("Buy Fail!");
                                                 // The store reports the product by its string name,
                                                 // so the enum value is turned into its name to
                                                 // compare. An answer for another product ends here
                                                 // without a message.
                                                 if (product != EnumName(configPackData.idPack)) return;
                                                 ui.btnBuy->SetInteractable(false);
                                                 BuyStartPackSuccess();
                                               }});
}

// The goods were stored with the purchase; this only tells the player.
void StartPackPopup::BuyStartPackSuccess() {
  Toast("Buy Success!");
  // The toast is shown in either case, but the starter pack mark and the reward popup need a
  // running menu. The popup closes with or without it.
  if (const Ref<MenuManager> menu = MenuManager::Instance(); menu && menu->IsRunning()) {
    menu->SetBuyStarterPackSuccess();
    menu->OpenRewardPopup(configPackData.configItemShopDatas, false, true);
  }
  GetNode().SetActive(false);
}

// The casts matter: with whole numbers, half of the maximum would divide to 0 and not 0.5. More
// coins than PIGGYBANK_COIN_MAX give 1, so the bar never shows more than full.
float PiggyBankFill(int coins) {
  return std::min(static_cast<float>(coins) / static_cast<float>(Configs::PIGGYBANK_COIN_MAX), 1.0f);
}

// Price and coins are read in InitViews at each opening, so only the listeners are set up here.
void PiggyBankPopup::OnCreate() {
  ThisRun().instance = this;
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &PiggyBankPopup::TouchClose});
  ui.btnBuy->OnPointerClickCallBack_Completed.Listen({this, &PiggyBankPopup::TouchBuy});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
}

void PiggyBankPopup::OpenPiggyBank() {
  GetNode().SetActive(true);
  // Comes before InitViews, so that the button and hide listeners exist by the time the panel is
  // shown.
  EnsureCreated();
  InitViews();
}

void PiggyBankPopup::InitViews() {
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnBuy->GetNode().SetActive(false);
  const Ref<PurchaserManager> store = PurchaserManager::Instance();
  // The price is left blank while the store is missing or not initialised.
  ui.txtPrice->SetText(store && store->IsInitialized() ? PriceOf(FrontEndConfigs::IAP_ID::piggy_bank) : "");
  // Read once, so that the button, the label and the bar agree on the same amount.
  const int saved = Configs::ThisRun().currPiggyBankCoin;
  // The bank can be bought from exactly PIGGYBANK_COIN_MIN coins upwards; one coin less leaves the
  // button visible but disabled.
  ui.btnBuy->SetInteractable(saved >= Configs::PIGGYBANK_COIN_MIN);
  ui.btnClose->GetNode().SetActive(false);
  ui.txtMaxBankCoin->SetText(std::to_string(Configs::PIGGYBANK_COIN_MAX));
  ui.txtMinBankCoin->SetText(std::to_string(Configs::PIGGYBANK_COIN_MIN));
  ui.txtCurrBankCoin->SetText(std::to_string(saved));
  // The bar is emptied first so that it fills up from nothing at each opening, and not from where
  // it stood the last time.
  ui.imgBankCoinProgress->SetFillAmount(0);
  ui.imgBankCoinProgress->Tween().Fill(PiggyBankFill(saved), 0.2f).Ease(Ease::OutQuad);
  Sequence show(this);
  show.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  show.CallAt(0.4f, {this, [this] { ui.btnBuy->ShowView(); }});
  show.CallAt(1.2f, {this, [this] { ui.btnClose->ShowView(); }});
}

void PiggyBankPopup::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void PiggyBankPopup::TouchBuy() {
  ui.lockGroup->SetActive(true);
  PurchaserManager::Instance()->BuyConsumable(FrontEndConfigs::IAP_ID::piggy_bank,
                                              {this, [this](const std::string& product, State state) {
                                                 ui.lockGroup->SetActive(false);
                                                 if (state == State::FAIL) return Toast("Buy Fail!");
                                                 // Only an answer for the piggy bank closes the
                                                 // popup; one for another product just lifts the
                                                 // lock.
                                                 if (product == EnumName(FrontEndConfigs::IAP_ID::piggy_bank))
                                                   BuyPiggyBankCoin_Success();
                                               }});
}

// The bank's coins were paid, and the bank emptied, with the purchase.
void PiggyBankPopup::BuyPiggyBankCoin_Success() { GetNode().SetActive(false); }

// The event tells only of changes, so the label is also set once here to show the coins already
// saved.
void PiggyBank_CoinGroup::OnFirstFrame() {
  Configs::ThisRun().OnChange_PiggyBank_Coin.Listen({this, &PiggyBank_CoinGroup::ShowCoin});
  ShowCoin();
}

void PiggyBank_CoinGroup::ShowCoin() { txtCoin->SetText(std::to_string(Configs::ThisRun().currPiggyBankCoin)); }

}  // namespace pelmora::classic
