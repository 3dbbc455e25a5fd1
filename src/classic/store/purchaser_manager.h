#pragma once

#include <optional>
#include <string>

#include "classic/front_end_configs.h"
#include "engine/core/signal.h"
#include "engine/data/enum_names.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"
#include "platform/purchases/purchases.h"

namespace pelmora::classic {

// The front end's store wrapper. A product's goods are stored before the store hears that the purchase is complete,
// so a purchase is never lost nor paid twice, and each request gets one answer.
class PurchaserManager : public Component, public StoreListener {
 public:
  PELMORA_NESTED_ENUM(IAP_CALLBACK_STATE, SUCCESS, FAIL);
  using PurchaseCallback = Callback<const std::string&, IAP_CALLBACK_STATE>;

  // This run's, once one is made.
  static Ref<PurchaserManager> Instance() { return ThisRun().instance; }
  struct Run {
    Ref<PurchaserManager> instance;
    Signal<> InitializeSucceeded;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void InitializePurchasing();
  bool IsInitialized() const { return storeController != nullptr; }

  void BuyConsumable(FrontEndConfigs::IAP_ID id, PurchaseCallback callback);
  void BuyNonConsumable(FrontEndConfigs::IAP_ID id, PurchaseCallback callback) {
    BuyConsumable(id, std::move(callback));
  }
  void BuyProductID(const std::string& productId);
  std::string GetLocalizedPriceString(const std::string& productId) const;
  void RestorePurchases();

  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
  void OnInitializeFailed(InitializationFailure reason) override;
  PurchaseResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, Outcome reason) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Answer(const std::string& productId, IAP_CALLBACK_STATE state);

  StoreController* storeController = nullptr;
  StoreExtensions* storeExtensions = nullptr;
  PurchaseCallback PurchaserManager_Callback;
  // The product of the request that awaits its answer.
  std::optional<std::string> pending;
};

// The price text of a product, or "" while the store is not ready.
std::string PriceOf(FrontEndConfigs::IAP_ID id);

}  // namespace pelmora::classic
