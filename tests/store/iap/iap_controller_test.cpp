/*
 * Buys packs through the local store and checks what is granted, what is remembered and what a new
 * connection restores. A purchase opens a sheet, which the tests pay through, and the goods then
 * appear in a reward box. Packs paid for with coins or a video skip the store and are set up by
 * the fixture, since they come from a separate list. Failures are scripted as a row of answers,
 * used up one per attempt, so the order of the words in a script is the order of events.
 */
#include "store/iap/iap_controller.h"

#include "platform/purchases/local/local_purchases.h"
#include "store/iap/inapp_box.h"
#include "store/iap/reward_iap_box.h"
#include "store/store_test.h"

namespace pelmora {
namespace {

using enum TypePackIAP;

class IapTest : public StoreTest {
 protected:
  // As at the next start: a new connection to the same store.
  void Reconnect(const StandIn::Words& script = {"ok"}) {
    // A reference to the running instance's slot, so the assignment below puts the new controller
    // in place. The old one is disabled first, so that two are not at work on the same node.
    auto& controller = IapController::ThisRun().instance;
    controller->SetEnabled(false);
    controller = controller->GetNode().Add<IapController>();
    Purchases::Use<LocalPurchases>();
    // The script has to be set after the new service is chosen and before Init, which makes the
    // first attempt to connect.
    StandIn::Script("purchases", script);
    Store().Init();
    Pass(1);
  }

  // Replaces the whole list, so this pack, two FanItem for a price of 100, is the only one sold
  // without the store.
  static void SellInGame(TypeBuy typeBuy) {
    IAPDatabase::Shipped().lstPacksNotInapp = {{.type = WeeklySale,
                                                .typeBuy = typeBuy,
                                                .shortID = "weekly",
                                                .itemsResult = {{GiftType::FanItem, {GiftType::FanItem, 2}}},
                                                .price = 100}};
  }
};

// Each purchase gives 1600 coins and 2 magnets. The bought mark is 1 after the second as well, so
// it is a flag and not a count, and it must not stop a consumable from being granted again.
TEST_F(IapTest, AConsumableIsGrantedAndShownEachTimeItIsBought) {
  const int magnets = UseProfile::GetNumItem(GiftType::MangetItem);
  Buy(FindBundle);
  Buy(FindBundle);
  EXPECT_EQ(UseProfile::Coin(), 3200);
  EXPECT_EQ(UseProfile::GetNumItem(GiftType::MangetItem), magnets + 4);
  EXPECT_TRUE(UseProfile::IsUnlimitedHealth());
  EXPECT_EQ(Prefs::GetInt("Is_Buy_com.vexlo.pelmora.bundle_picnic.1"), 1);
}

// Ending the season clears the flag in the profile, and the store must then sell the pass again
// instead of treating it as owned.
TEST_F(IapTest, ThePassCanBeBoughtEachSeason) {
  for (int season = 0; season < 2; ++season) {
    UseProfile::SetIsActiveRoyalPack(false);
    Buy(RoyalPassPack);
    EXPECT_TRUE(UseProfile::IsActiveRoyalPack());
  }
}

// The packs give 2000 and 500 coins. Reconnecting with the save intact must not add to the 2500.
// After a wipe the lasting pack returns with its 2000 and without a reward box, while the 500 of
// the used-up coin pack stay gone.
TEST_F(IapTest, WhatIsOwnedComesBackQuietlyAfterAWipeAndOnlyThen) {
  Buy(BigRemoveAdsPack);
  Buy(CoinShopPack_1);
  Reconnect();
  EXPECT_EQ(UseProfile::Coin(), 2500);

  Prefs::DeleteAll();
  // Gives the sum a known start, so the coins counted below are those of the restored pack.
  UseProfile::SetCoin(0);
  Reconnect();
  EXPECT_TRUE(UseProfile::IsRemoveAds());
  EXPECT_EQ(UseProfile::Coin(), 2000);
  EXPECT_EQ(Store().CheckProductAvailable(Pack(BigRemoveAdsPack).ProductID()), InAppStatus::Owned);
  Play("expect hidden RewardIAPBox");
}

TEST_F(IapTest, AStoreThatRestoresOnRequestReportsHowItWent) {
  Buy(RemoveAds);
  Prefs::DeleteAll();
  // This store does not hand back purchases on connecting, so nothing returns until
  // RestorePurchases is called. The first call is scripted to fail and must grant nothing.
  Reconnect({"restorable"});
  Play("service purchases.restore error ok");
  Store().RestorePurchases();
  Play("until text messegerText Restore Fail\n tap yesBtn");
  EXPECT_FALSE(UseProfile::IsRemoveAds());
  Store().RestorePurchases();
  Play("until text messegerText Restore Successful");
  EXPECT_TRUE(UseProfile::IsRemoveAds());
}

TEST_F(IapTest, ItKeepsAskingUntilTheStoreIsReadyAndSellsNothingMeanwhile) {
  // Set before reconnecting, because the products are registered in Init. A pack on sale is
  // registered under its ".sale" name, and one that is not has no such product, as the last two
  // checks show.
  Pack(FindBundle).isSale = true;
  Reconnect({"error", "error", "error", "ok"});
  // Asked by kind, a pack falls back on its own price until the store answers; asked by product
  // name, there is only "?".
  EXPECT_EQ(Store().GetPrice(CoinShopPack_1), "$0.99");
  EXPECT_EQ(Store().GetPrice(WeeklySale), "?");
  EXPECT_EQ(Store().GetPrice(Pack(CoinShopPack_1).ProductID()), "?");
  Store().BuyProduct(CoinShopPack_1);
  // Three attempts fail and the fourth succeeds. Nothing is ready about 9 seconds after Init, and
  // 2 seconds later the store is.
  Play("expect text messegerText Error! Purchase Fail\n wait 8");
  EXPECT_FALSE(Store().IsInitialized());
  Pass(2);
  EXPECT_EQ(Store().CheckProductAvailable("com.vexlo.pelmora.bundle_picnic.sale"), InAppStatus::NotOwned);
  EXPECT_EQ(Store().CheckProductAvailable("com.vexlo.pelmora.coins_1.sale"), InAppStatus::NotAvailable);
}

TEST_F(IapTest, AFailedOrUnknownPurchaseGrantsNothing) {
  // One word for each of the three purchases below, including one that is never answered; "ok" is
  // left for the purchase at the end, which the silent one must not block.
  Play("service purchases.buy error cancel silence ok");
  for (int i = 0; i < 3; ++i) Store().BuyProduct(CoinShopPack_1);
  Play("wait 1\n expect hidden PurchaseSheet\n expect hidden ConfirmBox");
  // An unknown product is still answered with Complete, though nothing is granted for it.
  EXPECT_EQ(Store().ProcessPurchase({.definition = {.id = "stranger"}}), PurchaseResult::Complete);
  const LogCapture log;
  Store().BuyProductNotInapp(WeeklySale);
  EXPECT_EQ(log.Lines().size(), 1U);
  Store().BuyProduct(WeeklySale);
  EXPECT_EQ(log.Lines().size(), 2U);
  Play("wait 1\n expect hidden PurchaseSheet\n expect hidden ConfirmBox");
  EXPECT_EQ(UseProfile::Coin(), 0);

  // A double tap opens one sheet.
  Store().BuyProduct(CoinShopPack_1);
  Buy(CoinShopPack_1);
  Play("expect hidden PurchaseSheet");
  EXPECT_EQ(UseProfile::Coin(), 500);
}

// At 99 coins the purchase is refused and the event posted once; at 100 it goes through and leaves
// 0, so a balance equal to the price is enough.
TEST_F(IapTest, ACoinPackNeedsAtLeastItsPrice) {
  SellInGame(TypeBuy::Coin);
  int refusals = 0;
  EventBus::Listen(EventID::NOT_ENOUGH_COIN_TO_BUY, {Owner::Forever(), [&] { ++refusals; }});
  const int shuffles = UseProfile::GetNumItem(GiftType::FanItem);
  for (const int coins : {99, 100}) {
    UseProfile::SetCoin(coins);
    Store().BuyProductNotInapp(WeeklySale);
  }
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(UseProfile::Coin(), 0);
  EXPECT_EQ(UseProfile::GetNumItem(GiftType::FanItem), shuffles + 2);
  EXPECT_FALSE(BoxInstance<RewardIAPBox>()->smallReward);
}

// Right after the call nothing has been granted, since the video has yet to play; the 2 items are
// there once the reward box is up. The pack stays unbought, so it can be had again.
TEST_F(IapTest, AVideoPackIsGrantedAfterTheVideoAndNeverCountsAsBought) {
  SellInGame(TypeBuy::Video);
  const int shuffles = UseProfile::GetNumItem(GiftType::FanItem);
  Store().BuyProductNotInapp(WeeklySale);
  EXPECT_EQ(UseProfile::GetNumItem(GiftType::FanItem), shuffles);
  Play("until visible RewardIAPBox");
  EXPECT_EQ(UseProfile::GetNumItem(GiftType::FanItem), shuffles + 2);
  EXPECT_FALSE(IAPDatabase::Shipped().GetPackAll(WeeklySale)->IsBought());
}

TEST_F(IapTest, TheEarlierShopStillSells) {
  InappBox::Setup().Show();
  Play("tap CoinShopPack_2/btBuy\n expect text CoinShopPack_2/btBuy $2.99");
  Pay();
  Play("tap InappBox/closeBtn\n until hidden InappBox");
  EXPECT_EQ(UseProfile::Coin(), 1600);
}

}  // namespace
}  // namespace pelmora
