/*
 * Drives the video packs as a group: sets them up, refreshes the list of those on offer, and
 * queues their popups for home. OnCreate makes the packs, Init gives them their models, and
 * CheckSalePack then fills the active list, which stays empty until that call.
 */
#include "store/video_packs/sale_video_controller.h"

#include "foundation/util/event_id.h"
#include "shell/popups/sugget_popup_home_controller.h"
#include "store/video_packs/video_girl_pack_controller.h"

namespace pelmora {

SaleVideoController& SaleVideoController::Get() { return *ThisRun().instance; }

void SaleVideoController::OnCreate() { allPacksInGame = {GetNode().Add<VideoGirlPackController>()}; }

void SaleVideoController::Init() {
  activeSalePacks.clear();
  for (const auto& pack : allPacksInGame) pack->Init();
}

void SaleVideoController::CheckSalePack() {
  activeSalePacks = PacksOnOffer(allPacksInGame);
  EventBus::Post(EventID::RELOAD_SALE_VIDEO_HOME);
}

void SaleVideoController::LoadPack(TypePackVideo kind) {
  for (const auto& pack : allPacksInGame) pack->LoadPack(kind);
}

// The packs take in the watched video first, so that the list worked out next reflects it.
void SaleVideoController::OnWatchSuccess(TypePackVideo kind) {
  LoadPack(kind);
  CheckSalePack();
}

void SaleVideoController::ResetDataNewDay() {
  for (const auto& pack : allPacksInGame) pack->ResetDataNewDay();
}

Ref<PackVideoBase> SaleVideoController::GetPack(TypePackVideo kind) const {
  for (const auto& pack : allPacksInGame) {
    // A pack whose model was not found is passed over, so a caller gets either a pack with a model
    // or an empty reference.
    if (pack->Model() && pack->Model()->typePack == kind) return pack;
  }
  return {};
}

void SaleVideoController::CheckShowPopupSaleHome(SuggetPopupHomeController& queue) {
  if (!HasPackSale()) return;
  constexpr auto kPriority = SuggetPopupHomeController::PriovitySugget::HighQuality;
  for (const auto& pack : activeSalePacks) {
    if (pack->IsDueAtHome()) queue.Enqueue({{pack.Get(), &PackOffer::SuggestAtHome}, kPriority});
  }
  // Restarts even if no pack was due, but not when nothing is on offer.
  timerStart = FrameTime::Elapsed(TimeKind::Real);
}

}  // namespace pelmora
