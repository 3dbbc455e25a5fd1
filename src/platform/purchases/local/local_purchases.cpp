/*
 * Sells products through a test sheet and keeps the receipts in a saved ledger. A purchase passes
 * from the scripted answer to the sheet, is settled into a receipt, and is then delivered to the
 * listener. Opening the store and restoring send receipts that are still held down the same
 * delivery path. `Initialize` has to come first, as it sets the listener and, once it succeeds,
 * fills the products.
 */
#include "platform/purchases/local/local_purchases.h"

#include "engine/storage/prefs.h"
#include "platform/test_sheet.h"

namespace pelmora {
namespace {

// An install notes each transaction that it has been given, in its own saves. The note is stored together with the
// goods, so nothing is delivered twice, and it goes with them when the saves are wiped.
std::string DeliveredKey(const Product& product) { return "store_delivered_" + product.definition.id; }

}  // namespace

void LocalPurchases::Initialize(const std::vector<ProductDefinition>& definitions, StoreListener& storeListener,
                                Owner owner) {
  listener = &storeListener;
  listenerOwner = owner;
  Answer("init", {owner, [this, definitions](Outcome outcome) {
                    // Several calls may be waiting for an answer. Once one has opened the store,
                    // the later answers are dropped without a notice.
                    if (isReady) return;
                    if (outcome == Outcome::Ok) return Open(definitions);
                    listener->OnInitializeFailed(InitializationFailure::PurchasingUnavailable);
                  }});
}

void LocalPurchases::Open(const std::vector<ProductDefinition>& definitions) {
  isReady = true;
  for (const ProductDefinition& definition : definitions) {
    products[definition.id] = {.definition = definition, .metadata = {definition.listPrice}};
  }
  ledger = FromJson<Ledger>(LoadState());
  for (const Receipt& receipt : ledger.receipts) {
    const auto found = products.find(receipt.productId);
    // A receipt whose product is not defined this time stays in the ledger and is not delivered.
    if (found == products.end()) continue;
    found->second.hasReceipt = true;
    found->second.transactionID = receipt.transactionId;
  }
  // The listener gets the controller before any held receipt is delivered to it.
  listener->OnInitialized(*this, *this);
  if (!isRestorable) DeliverReceipts();
}

const Product* LocalPurchases::WithID(std::string_view productId) const {
  const auto found = products.find(productId);
  return found == products.end() ? nullptr : &found->second;
}

void LocalPurchases::InitiatePurchase(const Product& wanted) {
  // Only the id of the caller's product is used, and `at` throws for one that was not defined. The
  // reference can be held through the wait because map entries do not move.
  Product& product = products.at(wanted.definition.id);
  Answer("buy", {listenerOwner, [this, &product](Outcome outcome) {
                   if (outcome == Outcome::Ok) return Ask(product);
                   Settle(product, outcome);
                 }});
}

void LocalPurchases::Ask(Product& product) {
  // While a sheet is open a second one is not shown. `Settle` clears the flag.
  if (std::exchange(isSelling, true)) return;
  const auto settle = [&](Outcome outcome) {
    return Action(listenerOwner, [this, &product, outcome] { Settle(product, outcome); });
  };
  TestSheet::Show({
      .name = "PurchaseSheet",
      .title = "Test purchase",
      .text = product.definition.id,
      .sprite = "icon/shop",
      .choices = {{"buyBtn", "Buy for " + product.metadata.localizedPriceString, settle(Outcome::Ok)},
                  {"cancelBtn", "Cancel", settle(Outcome::Cancel)}},
  });
}

// The receipt is on disk before the game hears of it.
void LocalPurchases::Settle(Product& product, Outcome outcome) {
  isSelling = false;
  if (outcome != Outcome::Ok) return listener->OnPurchaseFailed(product, outcome);
  // A receipt means that the product is owned, or that a consumable's last purchase has not been
  // cleared yet. Either way it is not sold again.
  if (product.hasReceipt) return listener->OnPurchaseFailed(product, Outcome::Error);

  product.hasReceipt = true;
  // The counter is stored in the ledger, so it goes on across starts: after 4 sales the next id is
  // "local-5".
  product.transactionID = fmt::format("local-{}", ++ledger.transactions);
  ledger.receipts.push_back({product.definition.id, product.transactionID});
  SaveState(ToJson(ledger));
  Later({listenerOwner, [this, &product] { Deliver(product); }}, TakePlan("deliver").delay);
}

void LocalPurchases::Deliver(Product& product) {
  if (Prefs::GetString(DeliveredKey(product)) != product.transactionID) {
    Prefs::SetString(DeliveredKey(product), product.transactionID);
    if (listener->ProcessPurchase(product) == PurchaseResult::Pending) return;
  }
  // Other types keep their receipt. Delivering the same transaction again finds the note and skips
  // the listener, unless the saves were wiped.
  if (product.definition.type != ProductType::Consumable) return;
  std::erase_if(ledger.receipts, [&](const Receipt& receipt) { return receipt.productId == product.definition.id; });
  product.hasReceipt = false;
  SaveState(ToJson(ledger));
}

void LocalPurchases::DeliverReceipts() {
  for (auto& [id, product] : products) {
    if (product.hasReceipt) Deliver(product);
  }
}

void LocalPurchases::RestoreTransactions(Callback<bool> done) {
  Answer("restore", {listenerOwner, [this, done](Outcome outcome) {
                       // Delivery runs before `done`, so what there is to hand over has reached
                       // the listener when the result is reported.
                       if (outcome == Outcome::Ok) DeliverReceipts();
                       done(outcome == Outcome::Ok);
                     }});
}

bool LocalPurchases::Obey(const Words& words) {
  if (words.front() != "restorable") return false;
  // Stays on from here. `Open` reads it, so it must be set before the store opens to hold back the
  // delivery at the start.
  return isRestorable = true;
}

}  // namespace pelmora
