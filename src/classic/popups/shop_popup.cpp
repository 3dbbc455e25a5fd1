/*
 * Drives two shop panels that sell store products. Each panel registers itself as this run's
 * instance, refreshes its product cells when the store reports that it is initialised, and sends a
 * purchase through PurchaserManager with a callback to itself. The lock group is turned on before
 * a purchase or a hide starts, and the purchase callback turns it off again. Hiding is in two
 * steps: TouchClose starts the animation, and the HideBehavior listener deactivates the node when
 * that ends. A successful pack purchase hands its goods to the menu's reward popup and closes the
 * shop at once, without the animation.
 */
#include "classic/popups/shop_popup.h"

#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/popups/shop_cells.h"
#include "classic/scenes/menu_manager.h"
#include "classic/services/sound_manager.h"
#include "classic/store/purchaser_manager.h"
#include "classic/widgets/notification_popup.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"

namespace pelmora::classic {

// The store may have become ready before this popup existed, in which case the event has already
// passed, so InitIAP also runs once directly at the end.
void ShopPopup2::OnCreate() {
  ThisRun().instance = this;
  PurchaserManager::ThisRun().InitializeSucceeded.Listen({this, &ShopPopup2::InitIAP});
  // This listener lifts the lock that OpenPopup and ShowViews put on, so the list can't be touched
  // while the panel is still moving in.
  ui.popup->ShowBehavior.onCallback_Completed.Listen({this, [this] { ui.lockGroup->SetActive(false); }});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &ShopPopup2::TouchClose});
  ui.btnLoadMores->OnPointerClickCallBack_Completed.Listen({this, &ShopPopup2::TouchLoadMore});
  InitIAP();
}

void ShopPopup2::OpenPopup() {
  ui.lockGroup->SetActive(true);
  GetNode().SetActive(true);
  // The listeners from OnCreate have to be in place before ShowViews starts the animation, because
  // the lock is lifted only by the one on ShowBehavior.
  EnsureCreated();
  InitLoadMores();
  InitIAP();
  ui.scrollView->SetOffset(0);
  ShowViews();
}

// Panel and close button are hidden first and then shown at 0.1 and 0.2 seconds, so that they come
// in one after the other even when the popup was left with both visible.
void ShopPopup2::ShowViews() {
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  ui.lockGroup->SetActive(true);
  ui.popup->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  Routines::After(Seconds(0.1), {this, [this] { ui.popup->ShowView(); }});
  Routines::After(Seconds(0.2), {this, [this] { ui.btnClose->ShowView(); }});
}

// Puts the list back to its short form: the extra cells and the remove-ads offer are hidden and
// the load-more row is shown. TouchLoadMore does the reverse.
void ShopPopup2::InitLoadMores() {
  ui.loadMoreObj->SetActive(true);
  for (const Ref<Node>& cell : ui.listLoadMore_ItemShops) cell->SetActive(false);
  ui.iapRemoveAd->GetNode().SetActive(false);
}

void ShopPopup2::TouchLoadMore() {
  for (const Ref<Node>& cell : ui.listLoadMore_ItemShops) cell->SetActive(true);
  ui.loadMoreObj->SetActive(false);
  InitIAP_RemoveAd();
}

void ShopPopup2::InitIAP() {
  for (const Ref<ItemShopIAP>& cell : ui.listItemShopIAPs) cell->InitIAP();
}

// The offer is visible only while adverts have not been removed. It runs when the list is expanded
// and again after a remove-ads purchase, which makes the cell disappear in place.
void ShopPopup2::InitIAP_RemoveAd() { ui.iapRemoveAd->GetNode().SetActive(!FrontEndConfigs::GetRemoveAd()); }

void ShopPopup2::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void ShopPopup2::TouchBuy_ShopItem(const ConfigPackData& pack) {
  Log::Debug("TouchBuy_ShopItem {}", pack.idPack);
  ui.lockGroup->SetActive(true);
  // The pack is captured by value, since the store can answer long after the caller's reference
  // has ended.
  PurchaserManager::Instance()->BuyConsumable(
      pack.idPack, {this, [this, pack](const std::string&, PurchaserManager::IAP_CALLBACK_STATE state) {
                      ui.lockGroup->SetActive(false);
                      if (state == PurchaserManager::IAP_CALLBACK_STATE::FAIL) return Toast("Buy Fail!");
                      // Remove-ads has no goods for the reward popup, so this branch returns
                      // before BuyPackSuccess and the shop stays open.
                      if (pack.idPack == FrontEndConfigs::IAP_ID::removead) {
                        Toast("RemoveAd Success!");
                        return InitIAP_RemoveAd();
                      }
                      BuyPackSuccess(pack);
                    }});
}

// The goods are stored already; the reward popup shows them.
void ShopPopup2::BuyPackSuccess(const ConfigPackData& pack) {
  // Without a running menu the reward popup is skipped, but the shop still closes below.
  if (const Ref<MenuManager> menu = MenuManager::Instance(); menu && menu->IsRunning()) {
    menu->OpenRewardPopup(pack.configItemShopDatas, false, true);
  }
  GetNode().SetActive(false);
}

// Once adverts are removed, both offers that include the removal are hidden, the single one and
// the bundle. Nothing here shows them again, so the change goes one way.
void ShopIAPGroup::InitShopIAP() {
  if (FrontEndConfigs::GetRemoveAd()) {
    ui.itemShopRemoveAd->GetNode().SetActive(false);
    ui.itemShopRemoveAd_And_Combo10->GetNode().SetActive(false);
  }
  for (const Ref<ItemShopIAP>& cell : ui.listItemShopIAPs) cell->InitIAP();
}

void ShopPopup::OnCreate() {
  ThisRun().instance = this;
  PurchaserManager::ThisRun().InitializeSucceeded.Listen({this, &ShopPopup::InitIAP});
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &ShopPopup::TouchClose});
  ui.btnCoin->OnPointerClickCallBack_Completed.Listen({this, &ShopPopup::OpenShopItem});
  ui.btnStore->OnPointerClickCallBack_Completed.Listen({this, &ShopPopup::OpenShopIAP});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
}

void ShopPopup::OpenShopPopup(bool isShopIAP) {
  GetNode().SetActive(true);
  EnsureCreated();
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  // TouchClose leaves the lock on when the panel hides, so each opening has to lift it.
  ui.lockGroup->SetActive(false);
  for (Node* node : {&ui.popup->GetNode(), &ui.btnClose->GetNode(), &ui.btnCoin->GetNode(), &ui.btnStore->GetNode()}) {
    node->SetActive(false);
  }
  Sequence show(this);
  show.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  // The first tab opens only at 0.5 seconds, after the panel has started to show. Opening a tab
  // also shows the button of the other tab, which is why both tab buttons are hidden above.
  show.CallAt(0.5f, {this, [this, isShopIAP] { isShopIAP ? OpenShopIAP() : OpenShopItem(); }});
  show.CallAt(0.8f, {this, [this] { ui.btnClose->ShowView(); }});
}

// Only the button that leads to the other tab is visible: here btnCoin goes and btnStore comes,
// and OpenShopIAP does the opposite.
void ShopPopup::OpenShopItem() {
  ui.shopIAPGroup->GetNode().SetActive(false);
  ui.shopItemGroup->SetActive(true);
  ui.imageItem->SetActive(true);
  ui.imageIAP->SetActive(false);
  ui.btnCoin->GetNode().SetActive(false);
  ui.btnStore->ShowView();
}

void ShopPopup::OpenShopIAP() {
  ui.shopIAPGroup->GetNode().SetActive(true);
  ui.shopItemGroup->SetActive(false);
  ui.imageItem->SetActive(false);
  ui.imageIAP->SetActive(true);
  ui.btnStore->GetNode().SetActive(false);
  ui.btnCoin->ShowView();
  // The cells are refreshed on each visit to the tab, so a removal of adverts since the last visit
  // hides the offers.
  ui.shopIAPGroup->InitShopIAP();
}

void ShopPopup::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void ShopPopup::TouchBuy_ShopItemCoin(const ConfigPackData& pack) {
  ui.lockGroup->SetActive(true);
  PurchaserManager::Instance()->BuyConsumable(
      pack.idPack, {this, [this, pack](const std::string&, PurchaserManager::IAP_CALLBACK_STATE state) {
                      ui.lockGroup->SetActive(false);
                      if (state == PurchaserManager::IAP_CALLBACK_STATE::FAIL) return Toast("Buy Fail!");
                      using enum FrontEndConfigs::IAP_ID;
                      // The two conditions overlap on purpose of the bundle: removead gives only
                      // the toast, removead_and_combo10 gives the toast and the reward popup, and
                      // another pack gives only the reward popup.
                      if (pack.idPack == removead || pack.idPack == removead_and_combo10) Toast("RemoveAd Success!");
                      if (pack.idPack != removead) BuyStartPackSuccess(pack);
                      // Runs even when the popup has just been closed, so the offers are already
                      // right at the next opening.
                      ui.shopIAPGroup->InitShopIAP();
                    }});
}

// The goods are stored already; the reward popup shows them.
void ShopPopup::BuyStartPackSuccess(const ConfigPackData& pack) {
  if (const Ref<MenuManager> menu = MenuManager::Instance())
    menu->OpenRewardPopup(pack.configItemShopDatas, false, true);
  GetNode().SetActive(false);
}

}  // namespace pelmora::classic
