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

void ShopPopup2::OnCreate() {
  instance = this;
  PurchaserManager::InitializeSucceeded.Listen({this, &ShopPopup2::InitIAP});
  ui.popup->ShowBehavior.onCallback_Completed.Listen({this, [this] { ui.lockGroup->SetActive(false); }});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &ShopPopup2::TouchClose});
  ui.btnLoadMores->OnPointerClickCallBack_Completed.Listen({this, &ShopPopup2::TouchLoadMore});
  InitIAP();
}

void ShopPopup2::OpenPopup() {
  ui.lockGroup->SetActive(true);
  GetNode().SetActive(true);
  EnsureCreated();
  InitLoadMores();
  InitIAP();
  ui.scrollView->SetOffset(0);
  ShowViews();
}

void ShopPopup2::ShowViews() {
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  ui.lockGroup->SetActive(true);
  ui.popup->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  Routines::After(Seconds(0.1), {this, [this] { ui.popup->ShowView(); }});
  Routines::After(Seconds(0.2), {this, [this] { ui.btnClose->ShowView(); }});
}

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

void ShopPopup2::InitIAP_RemoveAd() { ui.iapRemoveAd->GetNode().SetActive(!Configs::GetRemoveAd()); }

void ShopPopup2::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void ShopPopup2::TouchBuy_ShopItem(const ConfigPackData& pack) {
  Log::Debug("TouchBuy_ShopItem {}", pack.idPack);
  ui.lockGroup->SetActive(true);
  PurchaserManager::instance->BuyConsumable(
      pack.idPack, {this, [this, pack](const std::string&, PurchaserManager::IAP_CALLBACK_STATE state) {
                      ui.lockGroup->SetActive(false);
                      if (state == PurchaserManager::IAP_CALLBACK_STATE::FAIL) return Toast("Buy Fail!");
                      if (pack.idPack == Configs::IAP_ID::removead) {
                        Toast("RemoveAd Success!");
                        return InitIAP_RemoveAd();
                      }
                      BuyPackSuccess(pack);
                    }});
}

// The goods are stored already; the reward popup shows them.
void ShopPopup2::BuyPackSuccess(const ConfigPackData& pack) {
  if (const Ref<MenuManager> menu = MenuManager::instance; menu && menu->IsRunning()) {
    menu->OpenRewardPopup(pack.configItemShopDatas, false, true);
  }
  GetNode().SetActive(false);
}

}  // namespace pelmora::classic
