/*
 * Registers the catalogue's paid packs with the platform store, quotes their prices, and turns a
 * completed store payment into goods. `Init` builds the product list and asks the store to start;
 * the store answers through `OnInitialized`, which supplies the two pointers that lookups,
 * purchases and restores depend on. `BuyProduct` hands a product to the store, and the result
 * comes back later through `ProcessPurchase`, which grants the pack, refreshes the sale offers and
 * commits the saves. Until both pointers are set, product lookups give null and prices fall back
 * to the catalogue or a placeholder.
 */
#include "store/iap/iap_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/system/device.h"
#include "foundation/localisation/localize.h"
#include "foundation/util/event_id.h"
#include "foundation/util/game_event.h"
#include "foundation/util/game_utils.h"
#include "platform/reachability/reachability.h"
#include "services/analytics/analytics_controller.h"
#include "shell/popups/confirm_box.h"
#include "store/sale_packs/pack_controller.h"

namespace pelmora {
namespace {

// In seconds, between two looks at whether the store is ready.
constexpr float kRetryInterval = 5;
constexpr const char* kUnknownPrice = "?";

// The same id is registered under both store names, so one string finds the product on either
// platform.
ProductDefinition Define(const std::string& id, const IAPPack& pack) {
  return {.id = id,
          .type = pack.productType,
          .storeIds = {{"AppleAppStore", id}, {"GooglePlay", id}},
          .listPrice = pack.defaultPrice};
}

void ReportRestore(bool isRestored) {
  Log::Debug("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", isRestored);
  ConfirmBox::Setup().AddMessageYes(Localize("s_restore_title"),
                                    Localize(isRestored ? "s_restore_successful" : "s_restore_fail"));
}

}  // namespace

IapController& IapController::Get() { return *ThisRun().instance; }

// Fills `builder` before the first request, because `RequestInitialization` passes that same list
// on this call and on each retry. A pack marked `isSale` adds two products, so ten packs of which
// three are on sale register thirteen.
void IapController::Init() {
  for (const IAPPack& pack : inappDatabase.lstPacksInapp) {
    builder.push_back(Define(pack.ProductID(), pack));
    if (pack.isSale) builder.push_back(Define(pack.ProductID_Origin(), pack));
  }
  // The purchases' trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("============= Init Purchase");
  RequestInitialization();
  StartRoutine(RetryUntilReady());
}

void IapController::RequestInitialization() { Purchases::Get().Initialize(builder, *this, this); }

// Looks at once and then every five seconds, and ends when `IsInitialized` turns true. Without a
// connection a round just waits, so no request is made that could not be answered. This loop is
// also what follows a failed start, since `OnInitializeFailed` only logs.
Routine IapController::RetryUntilReady() {
  while (!IsInitialized()) {
    if (Reachability::Get().IsReachable()) RequestInitialization();
    co_await Seconds(kRetryInterval);
  }
}

// The pointers are stored first because the loop below goes through `FindProduct`, which gives
// null until both are set. `isInited` turns true after `onInitSuccess` has run, and
// `ProcessPurchaseSuccess` passes it to `Claim`, so a non-consumable handled before that point is
// granted without a popup.
void IapController::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  Log::Debug("==================== OnInitialized");
  storeController = &controller;
  storeExtensions = &extensions;
  extensions.ListenForDeferred({this, [] {}});
  onInitSuccess();
  isInited = true;
  for (IAPPack& pack : inappDatabase.lstPacksInapp) {
    const bool hasReceipt = CheckProductAvailable(pack.ProductID()) == InAppStatus::Owned;
    // Brings the saved flag into line with the store's receipt, for instance on a new
    // installation. `Claim` reads the flag, so a later delivery of the same pack shows no reward
    // popup. Consumables are left out because they can be bought again.
    if (hasReceipt && pack.productType == ProductType::NonConsumable) pack.SetIsBought(true);
  }
  EventBus::Post(EventID::IAP_INIT_DONE);
}

void IapController::OnInitializeFailed(InitializationFailure reason) { Log::Debug("IAP {}", reason); }

const Product* IapController::FindProduct(std::string_view productId) const {
  return IsInitialized() ? storeController->WithID(productId) : nullptr;
}

// `NotAvailable` covers both a store that is not ready and an id it does not know. A caller that
// needs to tell them apart must ask `IsInitialized` as well.
InAppStatus IapController::CheckProductAvailable(std::string_view productId) const {
  const Product* const product = FindProduct(productId);
  if (!product) return InAppStatus::NotAvailable;
  return product->hasReceipt ? InAppStatus::Owned : InAppStatus::NotOwned;
}

const ProductMetadata* IapController::GetPackInfo(std::string_view productId) const {
  const Product* const product = FindProduct(productId);
  return product ? &product->metadata : nullptr;
}

// With a catalogue price of "$1.99" and no store yet, this gives "$1.99"; once the product's
// metadata can be found, the store's localized string takes its place.
std::string IapController::GetPrice(TypePackIAP type) const {
  const IAPPack* const pack = inappDatabase.GetPack(type);
  if (!pack) return kUnknownPrice;
  const ProductMetadata* const info = GetPackInfo(pack->ProductID());
  return info ? info->localizedPriceString : pack->defaultPrice;
}

// There is no pack to fall back on here, so a missing product goes straight to the placeholder.
std::string IapController::GetPrice(std::string_view productId) const {
  const ProductMetadata* const info = GetPackInfo(productId);
  return info ? info->localizedPriceString : kUnknownPrice;
}

// Starts a purchase and returns without its result. A product that cannot be found and a lost
// connection end in the same message, whose confirmation runs `actBuyFault`. A product that the
// store knows but does not offer for sale ends the call with no message.
void IapController::BuyProduct(TypePackIAP type) {
  const IAPPack* const pack = inappDatabase.GetPack(type);
  if (!pack) return Log::Warning("The store has no pack {}", type);
  const Product* const product = FindProduct(pack->ProductID());
  if (!product || !Reachability::Get().IsReachable()) {
    return ConfirmBox::Setup().AddMessageYes(Localize("s_purchase_fail_title"), Localize("s_purchase_fail"),
                                             actBuyFault);
  }
  if (!product->availableToPurchase) return;
  isPurchaseInProgress = true;
  Contain("starting a purchase", [&] { storeController->InitiatePurchase(*product); });
}

// The store forgets a purchase once it is complete, so the goods must be on disk first.
PurchaseResult IapController::ProcessPurchase(const Product& product) {
  Log::Debug("Purchased {}", product.definition.id);
  isPurchaseInProgress = false;
  ProcessPurchaseSuccess(product);
  // `Pending` leaves the purchase open with the store when the commit fails, so that a payment is
  // not closed while its goods are missing from the disk.
  return Prefs::Commit() ? PurchaseResult::Complete : PurchaseResult::Pending;
}

// The order matters: the first event goes out before anything is granted, then the contents, then
// the refreshed sale offers, and `BUY_PRODUCT_SUCCESS` last, so its listeners find the pack
// already claimed. A product id that matches no pack's `ProductID` grants nothing, yet the first
// event and the closing message are still sent.
void IapController::ProcessPurchaseSuccess(const Product& product) {
  const std::string& productId = product.definition.id;
  EventBus::Post(EventID::BUY_PRODUCT_SUCCESS_FIRST, productId);
  Log::Debug("Non comsume Back -======================");
  const auto pack = std::ranges::find(inappDatabase.lstPacksInapp, productId, &IAPPack::ProductID);
  if (pack != inappDatabase.lstPacksInapp.end()) {
    // Set before `Claim`, which hands it to the reward popup as the action to run on confirmation.
    pack->actClaimDone = actBuySuccess;
    pack->Claim(isInited);
    PackController::Get().OnBuyIAPSuccess(pack->type);
    EventBus::Post(EventID::BUY_PRODUCT_SUCCESS, pack->type);
    AnalyticsController::LogBuyInapp(productId, product.transactionID);
  }
  GameUtils::RaiseMessage(GameEvent::OnIAPSucsses{});
}

// Both checks come before the request: the first guards the `storeExtensions` pointer, and the
// second leaves out platforms that cannot restore. `ReportRestore` then tells the player the
// outcome.
void IapController::RestorePurchases() {
  if (!IsInitialized()) return Log::Debug("RestorePurchases FAIL. Not initialized.");
  if (!storeExtensions->CanRestore()) {
    return Log::Debug("RestorePurchases FAIL. Not supported on this platform. Current = {}", Device::Platform());
  }
  Log::Debug("RestorePurchases started ...");
  storeExtensions->RestoreTransactions({this, ReportRestore});
}

}  // namespace pelmora
