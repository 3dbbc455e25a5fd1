/*
 * Gives pack popups their price, buy button and purchase subscription. `InitState` runs at each
 * opening, and the subscription is dropped on deactivation and renewed on activation.
 */
#include "store/sale_packs/base_pack_box.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/util/event_id.h"
#include "store/iap/iap_controller.h"

namespace pelmora {

void BasePackBox::Init() { buyBtn->clicked.Listen({this, &BasePackBox::OnClickBuy}); }

void BasePackBox::InitState() {
  priceTxt->SetText(IapController::Get().GetPrice(typePack));
  ListenForPurchase();
}

void BasePackBox::ListenForPurchase() {
  // Forgetting first keeps one subscription when `InitState` and `OnActivated` both come here;
  // with two, a purchase would be handled twice.
  EventBus::Forget(EventID::BUY_PRODUCT_SUCCESS, this);
  EventBus::Listen(EventID::BUY_PRODUCT_SUCCESS,
                   {this, [this](const Payload& kind) { OnBuyPackSuccessHandle(std::any_cast<TypePackIAP>(kind)); }});
}

void BasePackBox::OnClickBuy() { IapController::Get().BuyProduct(typePack); }

void BasePackBox::OnBuyPackSuccessHandle(TypePackIAP kind) {
  // The event tells of purchases of any pack, so the others are filtered out here.
  if (kind == typePack) OnBuyPackSuccess();
}

// A box that is reopened as it closes is deactivated between its `InitState` and its showing.
void BasePackBox::OnActivated() {
  BaseBox::OnActivated();
  ListenForPurchase();
}

void BasePackBox::OnDeactivated() {
  EventBus::Forget(EventID::BUY_PRODUCT_SUCCESS, this);
  BaseBox::OnDeactivated();
}

}  // namespace pelmora
