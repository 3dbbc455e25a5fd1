#pragma once

#include "engine/data/record.h"
#include "platform/purchases/purchases.h"
#include "platform/stand_in.h"

namespace pelmora {

// A store in which no money moves. It keeps a receipt until the game confirms the purchase, and that of a
// non-consumable for good. Scripted as "purchases", with the requests "init", "buy", "deliver" (only its delay) and
// "restore", or "restorable" to act as a store that restores only when asked.
class LocalPurchases final : public Purchases, public StoreController, public StoreExtensions, public StandIn {
 public:
  LocalPurchases() : StandIn("purchases", Needs::Network) {}

  void Initialize(const std::vector<ProductDefinition>& definitions, StoreListener& storeListener,
                  Owner owner) override;

  const Product* WithID(std::string_view productId) const override;
  void InitiatePurchase(const Product& product) override;

  bool CanRestore() const override { return isRestorable; }
  void RestoreTransactions(Callback<bool> done) override;
  // The test sheet settles every purchase at once, so none is ever deferred.
  void ListenForDeferred(Callback<const Product&>) override {}

 private:
  struct Receipt {
    std::string productId;
    std::string transactionId;

    PELMORA_RECORD(productId, transactionId)
  };
  struct Ledger {
    int transactions = 0;
    std::vector<Receipt> receipts;

    PELMORA_RECORD(transactions, receipts)
  };

  bool Obey(const Words& words) override;
  void Open(const std::vector<ProductDefinition>& definitions);
  void Ask(Product& product);
  void Settle(Product& product, Outcome outcome);
  void Deliver(Product& product);
  void DeliverReceipts();

  std::map<std::string, Product, std::less<>> products;
  Ledger ledger;
  StoreListener* listener = nullptr;
  Owner listenerOwner = Owner::Forever();
  bool isReady = false;
  bool isSelling = false;
  bool isRestorable = false;
};

}  // namespace pelmora
