/*
 * Carries a purchase from the request to its one answer. BuyConsumable keeps the callback,
 * BuyProductID checks the product and marks it as pending, and the store later calls
 * ProcessPurchase or OnPurchaseFailed, which both end in Answer. Until OnInitialized has handed
 * over the controller, requests fail at once and prices are empty. ProcessPurchase also takes
 * deliveries that no request started, so the granting of goods does not depend on the pending
 * state.
 */
#include "classic/store/purchaser_manager.h"

#include "classic/store/catalogue.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace pelmora::classic {
namespace {

// Marks a delivered purchase, so that a delivery made again is not paid again.
std::string GrantedKey(const Product& product) { return "classic_granted_" + product.transactionID; }

}  // namespace

void PurchaserManager::OnCreate() { ThisRun().instance = this; }

void PurchaserManager::OnFirstFrame() {
  if (!storeController) InitializePurchasing();
}

void PurchaserManager::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<ProductDefinition> products;
  for (const FrontEndConfigs::IAP_ID id : EnumValues<FrontEndConfigs::IAP_ID>()) {
    // The enum's name is the store's product id, and ProcessPurchase parses it back. Renaming an
    // IAP_ID therefore changes which store product it stands for.
    products.push_back(
        {.id = EnumName(id), .type = ProductType::Consumable, .listPrice = TheCatalogue().Product(id).listPrice});
  }
  Purchases::Get().Initialize(products, *this, this);
}

void PurchaserManager::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  Log::Debug("OnInitialized: PASS");
  storeController = &controller;
  storeExtensions = &extensions;
  ThisRun().InitializeSucceeded.Post();
}

void PurchaserManager::OnInitializeFailed(InitializationFailure reason) {
  Log::Debug("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void PurchaserManager::BuyConsumable(FrontEndConfigs::IAP_ID id, PurchaseCallback callback) {
  const std::string productId = EnumName(id);
  // One purchase at a time: a second would take the first one's answer.
  if (pending) {
    Log::Warning("{} is asked for while {} is being bought", productId, *pending);
    // Answers through the new callback directly, so that the stored one still belongs to the
    // purchase under way.
    callback(productId, IAP_CALLBACK_STATE::FAIL);
    return;
  }
  // Stored before the call, because BuyProductID reports its own failures through it.
  PurchaserManager_Callback = std::move(callback);
  BuyProductID(productId);
}

void PurchaserManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Log::Debug("BuyProductID FAIL. Not initialized.");
    return PurchaserManager_Callback.RunOnce(productId, IAP_CALLBACK_STATE::FAIL);
  }
  const Product* const product = storeController->WithID(productId);
  if (!product || !product->availableToPurchase) {
    Log::Debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return PurchaserManager_Callback.RunOnce(productId, IAP_CALLBACK_STATE::FAIL);
  }
  Log::Debug("Purchasing product asychronously: '{}'", productId);
  // Set before the store is asked, since Answer drops a reply that matches no pending product,
  // even one given during the call.
  pending = productId;
  storeController->InitiatePurchase(*product);
}

PurchaseResult PurchaserManager::ProcessPurchase(const Product& product) {
  const std::string& productId = product.definition.id;
  const std::optional<FrontEndConfigs::IAP_ID> id = ParseEnum<FrontEndConfigs::IAP_ID>(productId);
  // The mark is kept per transaction, not per product, so the same product can be bought again and
  // is paid again. An id that matches no IAP_ID grants nothing but is still completed.
  if (id && !Prefs::Has(GrantedKey(product))) {
    GrantProduct(*id);
    Prefs::SetInt(GrantedKey(product), 1);
  }
  // Runs for a repeated delivery too. On failure no answer is sent, so the request stays pending
  // and BuyConsumable refuses others until a later delivery is stored or a failure is reported.
  if (!Prefs::Commit()) {
    Log::Error("The goods of {} could not be stored; the store will deliver it again", productId);
    return PurchaseResult::Pending;
  }
  Answer(productId, IAP_CALLBACK_STATE::SUCCESS);
  return PurchaseResult::Complete;
}

void PurchaserManager::OnPurchaseFailed(const Product& product, Outcome reason) {
  Log::Debug("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.definition.id,
             reason == Outcome::Cancel ? "UserCancelled" : "Unknown");
  Answer(product.definition.id, IAP_CALLBACK_STATE::FAIL);
}

// A delivery that nobody waits for, as one made at start-up, has been stored and needs no answer.
void PurchaserManager::Answer(const std::string& productId, IAP_CALLBACK_STATE state) {
  // An empty pending is unequal to any id, so this also covers the case where nothing was asked
  // for.
  if (pending != productId) return;
  // Cleared before the callback runs, so that a purchase started from inside it is not refused as
  // a second one.
  pending.reset();
  PurchaserManager_Callback.RunOnce(productId, state);
}

std::string PurchaserManager::GetLocalizedPriceString(const std::string& productId) const {
  // The empty text stands for two cases: the store is not ready, or it does not know the id.
  if (!IsInitialized()) return "";
  const Product* const product = storeController->WithID(productId);
  return product ? product->metadata.localizedPriceString : "";
}

void PurchaserManager::RestorePurchases() {
  if (!IsInitialized()) return Log::Debug("RestorePurchases FAIL. Not initialized.");
  if (!storeExtensions->CanRestore()) return Log::Debug("RestorePurchases FAIL. Not supported on this platform.");
  Log::Debug("RestorePurchases started ...");
  // The result is only logged; no purchase callback runs from here.
  storeExtensions->RestoreTransactions({this, [](bool result) {
                                          Log::Debug(
                                              "RestorePurchases continuing: {}. If no further messages, no purchases "
                                              "available to restore.",
                                              result);
                                        }});
}

std::string PriceOf(FrontEndConfigs::IAP_ID id) {
  const Ref<PurchaserManager> store = PurchaserManager::Instance();
  return store ? store->GetLocalizedPriceString(EnumName(id)) : "";
}

}  // namespace pelmora::classic
