/*
 * Runs purchases through the manager against a store double that only notes what it was asked for.
 * A test buys, then plays the store's part itself by calling ProcessPurchase or OnPurchaseFailed,
 * and reads the answers from heard and the goods from the stored configs. Grants are also made
 * directly through GrantProduct, without any purchase. The manager holds one open purchase at a
 * time, which a delivery or a failure closes.
 */
#include "classic/store/purchaser_manager.h"

#include "board/configs.h"
#include "classic/store/catalogue.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace pelmora::classic {
namespace {

using State = PurchaserManager::IAP_CALLBACK_STATE;

// A store that lists every product and takes every purchase without a word, so that the test delivers it.
class QuietStore : public StoreController, public StoreExtensions {
 public:
  // Points into the map, where entries keep their address, and gives null for a product that is
  // not listed.
  const Product* WithID(std::string_view productId) const override {
    const auto found = products.find(std::string(productId));
    return found == products.end() ? nullptr : &found->second;
  }
  void InitiatePurchase(const Product& product) override { asked.push_back(product.definition.id); }
  bool CanRestore() const override { return false; }
  void RestoreTransactions(Callback<bool>) override {}
  void ListenForDeferred(Callback<const Product&>) override {}

  // Builds a delivery from the listed product. The transaction id is what tells a new purchase
  // from a repeated one; an unlisted id throws from at().
  Product Sold(FrontEndConfigs::IAP_ID id, std::string transaction) {
    Product product = products.at(EnumName(id));
    product.transactionID = std::move(transaction);
    return product;
  }

  // Ids are the enum names, so a test can name a product by either form.
  std::map<std::string, Product> products = [] {
    std::map<std::string, Product> all;
    for (const FrontEndConfigs::IAP_ID id : EnumValues<FrontEndConfigs::IAP_ID>()) {
      all[EnumName(id)] = {.definition = {.id = EnumName(id)}, .metadata = {"$1"}};
    }
    return all;
  }();
  std::vector<std::string> asked;
};

class PurchaserManagerTest : public EngineTest {
 protected:
  PurchaserManagerTest() {
    // The one double serves as both controller and extensions, and must be handed over before a
    // test buys anything.
    store.OnInitialized(quiet, quiet);
    FrontEndConfigs::ThisRun().currCoin = FrontEndConfigs::GetCoin();
  }

  PurchaserManager::PurchaseCallback Hear() {
    return {Owner::Forever(), [this](const std::string& product, State state) { heard.emplace_back(product, state); }};
  }

  QuietStore quiet;
  PurchaserManager& store = Node::MakeRoot("store").Add<PurchaserManager>();
  std::vector<std::pair<std::string, State>> heard;
};

// The goods are stored before the store hears that the purchase is complete, and a delivery made again pays nothing.
TEST_F(PurchaserManagerTest, APurchaseIsPaidOnceAndAnsweredOnce) {
  store.BuyConsumable(FrontEndConfigs::IAP_ID::coin_500, Hear());
  // The purchase of coin_500 is still open, so this one fails at once and never reaches the store.
  store.BuyConsumable(FrontEndConfigs::IAP_ID::coin_150, Hear());
  ASSERT_THAT(heard, testing::ElementsAre(std::pair("coin_150", State::FAIL)));
  EXPECT_THAT(quiet.asked, testing::ElementsAre("coin_500"));

  EXPECT_EQ(store.ProcessPurchase(quiet.Sold(FrontEndConfigs::IAP_ID::coin_500, "t1")), PurchaseResult::Complete);
  EXPECT_EQ(FrontEndConfigs::GetCoin(), 600);
  EXPECT_EQ(heard.back(), std::pair(std::string("coin_500"), State::SUCCESS));
  // The repeat of t1 is still reported as Complete, yet the coins stay at 600 and heard keeps its
  // two entries: one failure and one success.
  EXPECT_EQ(store.ProcessPurchase(quiet.Sold(FrontEndConfigs::IAP_ID::coin_500, "t1")), PurchaseResult::Complete);
  EXPECT_EQ(FrontEndConfigs::GetCoin(), 600);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PurchaserManagerTest, APurchaseDeliveredAtStartIsGrantedWithNoOneToTell) {
  EXPECT_EQ(store.ProcessPurchase(quiet.Sold(FrontEndConfigs::IAP_ID::combo_10, "t7")), PurchaseResult::Complete);
  EXPECT_EQ(FrontEndConfigs::GetCount_ItemHelp(FrontEndConfigs::ITEMHELP_TYPE::UNDO), 13);
  EXPECT_TRUE(heard.empty());
  // A delivery that nobody asked for leaves no purchase open, so this one goes through to the
  // store.
  store.BuyConsumable(FrontEndConfigs::IAP_ID::coin_150, Hear());
  EXPECT_THAT(quiet.asked, testing::ElementsAre("coin_150"));
}

TEST_F(PurchaserManagerTest, EachProductGivesWhatItSays) {
  GrantProduct(FrontEndConfigs::IAP_ID::removead_and_combo10);
  EXPECT_TRUE(FrontEndConfigs::GetRemoveAd());
  EXPECT_EQ(FrontEndConfigs::GetCount_ItemHelp(FrontEndConfigs::ITEMHELP_TYPE::SHUFFLE), 14);
  // The piggy bank pays out what it holds and is emptied: 100 coins at the start and 1500 from the
  // bank make 1600. The starter pack then adds 500, for 2100.
  Configs::SetPiggyBank(1500);
  GrantProduct(FrontEndConfigs::IAP_ID::piggy_bank);
  EXPECT_EQ(FrontEndConfigs::GetCoin(), 1600);
  EXPECT_EQ(Configs::GetPiggyBank(), 0);
  GrantProduct(FrontEndConfigs::IAP_ID::brimvale_starter_pack);
  EXPECT_TRUE(FrontEndConfigs::GetBuyIAP(FrontEndConfigs::IAP_ID::brimvale_starter_pack));
  EXPECT_EQ(FrontEndConfigs::GetCoin(), 2100);
}

TEST_F(PurchaserManagerTest, AFailedPurchaseIsAnsweredAndFreesTheNext) {
  store.BuyConsumable(FrontEndConfigs::IAP_ID::removead, Hear());
  store.OnPurchaseFailed(quiet.Sold(FrontEndConfigs::IAP_ID::removead, ""), Outcome::Cancel);
  EXPECT_THAT(heard, testing::ElementsAre(std::pair("removead", State::FAIL)));
  EXPECT_FALSE(FrontEndConfigs::GetRemoveAd());
  // The failure has closed the first attempt, so the same product is asked for again and the store
  // notes two requests.
  store.BuyConsumable(FrontEndConfigs::IAP_ID::removead, Hear());
  EXPECT_EQ(quiet.asked.size(), 2u);
  EXPECT_EQ(PriceOf(FrontEndConfigs::IAP_ID::removead), "$1");
}

}  // namespace
}  // namespace pelmora::classic
