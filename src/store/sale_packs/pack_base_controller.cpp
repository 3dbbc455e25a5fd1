/*
 * Ties a sale pack's rules to their owner and to the two catalogues. `controller` is set before
 * `HandleGetPack`, so an override can already use it.
 */
#include "store/sale_packs/pack_base_controller.h"

#include "engine/core/log.h"
#include "store/iap/iap_database.h"
#include "store/sale_packs/pack_controller.h"

namespace pelmora {

void PackBaseController::Init(PackController& owner) {
  controller = owner;
  HandleGetPack();
}

void PackBaseController::TakeModel(TypePackIAP kind) {
  packModel = IAPDatabase::Shipped().GetPack(kind) ? SalePackDatabase::Shipped().GetPack(kind) : nullptr;
  if (!packModel) Log::Warning("The sale pack {} is missing from a catalogue, and is not offered", kind);
}

}  // namespace pelmora
