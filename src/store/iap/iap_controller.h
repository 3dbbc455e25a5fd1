#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/run_records.h"
#include "store/iap/iap_database.h"

namespace pelmora {

enum class InAppStatus { NotAvailable, Owned, NotOwned };

// Sells the catalogue: for money through the store, and for coins or a video inside the game.
class IapController : public Component, public StoreListener {
 public:
  // The root's.
  static IapController& Get();
  struct Run {
    // The root's one, which the composition root names.
    Ref<IapController> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  // Registers the products, and keeps asking until the store is ready.
  void Init();
  bool IsInitialized() const { return storeController && storeExtensions; }

  InAppStatus CheckProductAvailable(std::string_view productId) const;
  // The store's price, or else the catalogue's, or else "?".
  std::string GetPrice(TypePackIAP type) const;
  std::string GetPrice(std::string_view productId) const;
  const ProductMetadata* GetPackInfo(std::string_view productId) const;
  int GetPriceNotInapp(TypePackIAP type) const;

  // Success is told by `EventID::BUY_PRODUCT_SUCCESS`.
  void BuyProduct(TypePackIAP type);
  void BuyProductNotInapp(TypePackIAP type);
  void RestorePurchases();
  // Grants the pack of a product that has been paid for, and tells everyone.
  void ProcessPurchaseSuccess(const Product& product);

  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
  void OnInitializeFailed(InitializationFailure reason) override;
  PurchaseResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product&, Outcome) override { isPurchaseInProgress = false; }

  IAPDatabase& inappDatabase = IAPDatabase::Shipped();
  // When the player confirms the failure message, and the reward popup.
  Action actBuyFault;
  Action actBuySuccess;
  Action onInitSuccess;

 private:
  void RequestInitialization();
  Routine RetryUntilReady();
  const Product* FindProduct(std::string_view productId) const;
  void BuyWithCoins(IAPPack& pack);
  void BuyWithVideo(IAPPack& pack);

  std::vector<ProductDefinition> builder;
  StoreController* storeController = nullptr;
  StoreExtensions* storeExtensions = nullptr;
  bool isInited = false;
  bool isPurchaseInProgress = false;
};

}  // namespace pelmora
