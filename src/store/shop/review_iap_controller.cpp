/*
 * Steps through a list of packs and offers the current one for sale. `Show` reveals the content,
 * wires the buttons the first time and goes back to the first pack. Moves go through `SetIndex`,
 * which updates the picture, name, price and arrows and then the buy button. A successful purchase
 * refreshes the buy button alone.
 */
#include "store/shop/review_iap_controller.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/util/game_event.h"
#include "foundation/util/game_utils.h"
#include "services/config/config.h"
#include "store/iap/iap_controller.h"

namespace pelmora {

std::string ReviewIAPController::ReviewData::IDIAP() const {
  return fmt::format("{}.{}", Config::package_name, shortID);
}

void ReviewIAPController::OnFirstFrame() {
  GameUtils::AddHandler<GameEvent::OnIAPSucsses>({this, &ReviewIAPController::UpdateBuyButton});
  ui.reviewBtn->SetActive(false);
}

void ReviewIAPController::Show() {
  ui.content->SetActive(true);
  Init();
  SetIndex(0);
}

void ReviewIAPController::Init() {
  // `std::exchange` sets the flag and returns its old value, so later calls stop here. Wiring the
  // buttons again would make one press act twice.
  if (packs.empty() || std::exchange(isInit, true)) return;
  ui.preBtn->clicked.Listen({this, [this] { SetIndex(currentIndex - 1); }});
  ui.nextBtn->clicked.Listen({this, [this] { SetIndex(currentIndex + 1); }});
  // The index is read at the press, not at the wiring, so the pack bought is the one on show.
  ui.buyBtn->clicked.Listen({this, [this] { IapController::Get().BuyProduct(packs[currentIndex].typePack); }});
}

void ReviewIAPController::SetIndex(int index) {
  // An index off either end changes nothing, and an empty list stops here too, so the lookups
  // below stay in range.
  if (index < 0 || index >= std::ssize(packs)) return;
  currentIndex = index;
  ui.reviewElement->SetData(packs[index]);
  ui.priceTxt->SetText(IapController::Get().GetPrice(packs[index].typePack));
  ui.preBtn->SetActive(index > 0);
  ui.nextBtn->SetActive(index + 1 < std::ssize(packs));
  UpdateBuyButton();
}

void ReviewIAPController::UpdateBuyButton() const {
  // The purchase event can arrive before `Show` and with no packs at all, when `packs[0]` would
  // not exist.
  if (packs.empty()) return;
  const IAPPack* const pack = IAPDatabase::Shipped().GetPack(packs[currentIndex].typePack);
  ui.buyBtn->SetInteractable(pack && !pack->IsOwned());
}

ReviewIAPElement::ReviewIAPElement(Label& name, Image& icon) : namePack_Txt(name), iconPack(icon) {}

void ReviewIAPElement::SetData(const ReviewIAPController::ReviewData& data) const {
  if (!data.iconPack.empty()) iconPack->SetSprite(data.iconPack);
  namePack_Txt->SetText(data.namePack);
}

}  // namespace pelmora
