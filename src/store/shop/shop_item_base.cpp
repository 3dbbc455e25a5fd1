/*
 * Ties a shop widget to one store pack, by its kind: the button buys it and the label shows its
 * price.
 */
#include "store/shop/shop_item_base.h"

#include "engine/core/log.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/util/event_id.h"
#include "store/iap/iap_controller.h"

namespace pelmora {

void ShopItemBase::Init() {
  // This only logs; the hiding is done by `Show`, which looks the pack up again.
  if (!Pack()) Log::Warning("The store has no pack {}, so the shop hides it", typePack);
  ui.buyBtn->clicked.Listen({this, &ShopItemBase::Buy});
  ShowPrice();
  // The price is written at once and again when the store has started, since it may not be known
  // before then.
  EventBus::Listen(EventID::IAP_INIT_DONE, {this, &ShopItemBase::ShowPrice});
}

void ShopItemBase::Buy() { IapController::Get().BuyProduct(typePack); }

const IAPPack* ShopItemBase::Pack() const { return IAPDatabase::Shipped().GetPack(typePack); }

void ShopItemBase::ShowPrice() const { ui.priceTxt->SetText(IapController::Get().GetPrice(typePack)); }

}  // namespace pelmora
