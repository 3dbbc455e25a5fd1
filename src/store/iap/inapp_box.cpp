/*
 * Runs the coin shop popup and the buy buttons inside it. `InappBox` refreshes its items on the
 * first frame; each `IAPItem` then looks up its pack, writes the price, and on a click sends the
 * purchase to `IapController`. The items also refresh when the language changes.
 */
#include "store/iap/inapp_box.h"

#include "engine/core/log.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/path_popups.h"
#include "store/ads/admob_ads.h"
#include "store/iap/iap_controller.h"

namespace pelmora {

IAPItem::IAPItem(TypePackIAP typePack, Button& btBuy, Label& txtPriceInapp)
    : typePack(typePack), btBuy(btBuy), txtPriceInapp(txtPriceInapp) {}

void IAPItem::OnCreate() {
  btBuy->clicked.Listen({this, &IAPItem::OnClickBuy});
  EventBus::Listen(EventID::CHANGE_LANGUAGE, {this, &IAPItem::UpdateUI});
}

void IAPItem::UpdateUI() {
  // The lookup is made once and kept. While it finds nothing it is repeated at each refresh, and
  // the item is hidden.
  if (!IAPpack) IAPpack = IAPDatabase::Shipped().GetPack(typePack);
  if (!IAPpack) {
    Log::Warning("The store has no pack {}, so its button is hidden", typePack);
    return SetActive(false);
  }
  // The price text below comes from the store, so a pack paid for in another way keeps the label
  // it was built with.
  if (IAPpack->IsNotInappPack()) return;
  txtPriceInapp->SetActive(true);
  txtPriceInapp->SetText(IapController::Get().GetPrice(typePack));
}

void IAPItem::OnClickBuy() const {
  // The pack is unknown until the first `UpdateUI`, so a click before then does nothing.
  if (!IAPpack) return;
  if (IAPpack->IsNotInappPack()) return IapController::Get().BuyProductNotInapp(typePack);
  IapController::Get().BuyProduct(typePack);
}

InappBox::InappBox(const BoxFrame& frame, std::vector<Ref<IAPItem>> lsPackItem, Button& closeBtn)
    : BaseBox(frame), lsPackItem(std::move(lsPackItem)), closeBtn(closeBtn) {}

InappBox& InappBox::Setup() { return ObtainBox<InappBox>(PathPopups::SHOP_BOX); }

void InappBox::Init() { closeBtn->clicked.Listen({this, &InappBox::Close}); }

void InappBox::OnFirstFrame() {
  for (const auto& item : lsPackItem) item->UpdateUI();
}

void InappBox::Show() {
  BaseBox::Show();
  AdmobAds& ads = AdmobAds::Get();
  ads.DestroyBanner();
  // Pairs with `DestroyBanner` above: closing the popup brings the banner back.
  OnCloseBox = {&ads, &AdmobAds::ShowBanner};
}

}  // namespace pelmora
