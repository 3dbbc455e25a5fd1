/*
 * Owns the rules of the sale packs and keeps the list of those on offer. A store purchase arrives
 * through `OnBuyIAPSuccess`, which updates the rules, recomputes the list and announces it. `Init`
 * empties that list, and `CheckSalePack` fills it.
 */
#include "store/sale_packs/pack_controller.h"

#include "foundation/util/event_id.h"
#include "shell/popups/sugget_popup_home_controller.h"
#include "store/sale_packs/pack_kinds.h"

namespace pelmora {

PackController& PackController::Get() { return *ThisRun().instance; }

void PackController::OnCreate() {
  allPacksInGame = {GetNode().Add<BeginerPackController>(), GetNode().Add<RemoveAdsPackController>(),
                    GetNode().Add<BigRemoveAdsPackController>()};
}

void PackController::Init() {
  activeSalePacks.clear();
  for (const auto& pack : allPacksInGame) pack->Init(*this);
}

void PackController::CheckSalePack() {
  activeSalePacks = PacksOnOffer(allPacksInGame);
  EventBus::Post(EventID::RELOAD_SALE_HOME);
}

void PackController::LoadPack(TypePackIAP typePackBought) {
  for (const auto& pack : allPacksInGame) pack->LoadPack(typePackBought);
}

void PackController::OnBuyIAPSuccess(TypePackIAP kind) {
  // The rules must learn of the purchase first, since `CheckSalePack` asks them which packs are
  // still on offer.
  LoadPack(kind);
  CheckSalePack();
}

void PackController::ResetDataNewDay() {
  for (const auto& pack : allPacksInGame) pack->ResetDataNewDay();
}

Ref<PackBaseController> PackController::GetPack(TypePackIAP kind) const {
  for (const auto& pack : allPacksInGame) {
    // A pack missing from a catalogue has a null model and is passed over.
    if (pack->Model() && pack->Model()->typePackIAP == kind) return pack;
  }
  return {};
}

void PackController::CheckShowPopupSaleHome(SuggetPopupHomeController& queue) {
  if (!HasPackSale()) return;
  for (const auto& pack : activeSalePacks) {
    if (!pack->IsDueAtHome()) continue;
    queue.Enqueue({{&*pack, &PackOffer::SuggestAtHome}, SuggetPopupHomeController::PriovitySugget::Important});
  }
  // Restarts the timer even when no pack was due, but not when the early return above is taken. If
  // this stores 120, `PackTimer` gives 30 once the real-time clock reads 150.
  timerStart = FrameTime::Elapsed(TimeKind::Real);
}

double PackController::PackTimer() const { return FrameTime::Elapsed(TimeKind::Real) - timerStart; }

}  // namespace pelmora
