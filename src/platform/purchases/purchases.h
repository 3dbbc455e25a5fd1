#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/data/enum_names.h"
#include "platform/service.h"

namespace pelmora {

PELMORA_ENUM(ProductType, Consumable, NonConsumable, Subscription);

// A product as the game registers it.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  // Its id in each store, by the store's name.
  std::map<std::string, std::string> storeIds;
  // For a store that has no price list of its own.
  std::string listPrice;
};

struct ProductMetadata {
  std::string localizedPriceString;
};

// A product as the store knows it.
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = true;
  bool hasReceipt = false;
  std::string transactionID;
};

PELMORA_ENUM(InitializationFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
// A purchase that is left pending is delivered again at the next start.
enum class PurchaseResult { Complete, Pending };

// What a store that is ready can do.
class StoreController {
 public:
  virtual ~StoreController() = default;

  virtual const Product* WithID(std::string_view productId) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
};

// What only some platforms' stores can do.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;

  // False where the store restores by itself.
  virtual bool CanRestore() const = 0;
  // What is restored arrives as purchases.
  virtual void RestoreTransactions(Callback<bool> done) = 0;
  // For purchases that await a parent's approval.
  virtual void ListenForDeferred(Callback<const Product&> listener) = 0;
};

// How the store talks to the game.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailure reason) = 0;
  virtual PurchaseResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, Outcome reason) = 0;
};

// The store that takes the player's money.
class Purchases : public Service<Purchases> {
 public:
  // May be asked again until it has succeeded. The listener is called for as long as its owner lives.
  virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener, Owner owner) = 0;
};

}  // namespace pelmora
