/*
 * Checks which sale packs are on offer, in what order, and when one is due to pop up at home. The
 * pack controller works out the offers from the level, the purchases and the shipped models, and
 * the tests change those models and then ask again. Other tests look at what reacts to a pack: a
 * box that hears of its purchase and a button that counts down to its end. The models are shared
 * shipped data, so a change made early in a test holds for the steps after it.
 */
#include "engine/time/clock.h"
#include "services/segments/segment_controller.h"
#include "skin/skin.h"
#include "store/sale_packs/base_pack_box.h"
#include "store/sale_packs/pack_item.h"
#include "store/store_test.h"

namespace pelmora {
namespace {

using enum TypePackIAP;
using testing::ElementsAre;

class SalePackTest : public StoreTest {
 protected:
  // Works the offers out anew before reading them, so each call reflects the present level, models
  // and purchases. The order of the result counts: the first pack leads.
  static std::vector<TypePackIAP> OnOffer() {
    Packs().InitState();
    std::vector<TypePackIAP> kinds;
    for (const auto& pack : Packs().ActiveSalePacks()) kinds.push_back(pack->Model()->typePackIAP);
    return kinds;
  }
  static auto& BigEntry() { return CurrentSegment().saleData.config->bigRemoveAdsPack; }
};

TEST_F(SalePackTest, PacksComeOnOfferAtTheirLevelAndTheLastOfEqualsLeads) {
  EXPECT_THAT(OnOffer(), ElementsAre(BeginnerPack, BigRemoveAdsPack, RemoveAds));
  // With equal priorities the order within the database decides, and the big pack moves ahead of
  // the beginner pack.
  for (SalePackDataModel& model : SalePackDatabase::Shipped().packs) model.prioritySale = 1;
  EXPECT_THAT(OnOffer(), ElementsAre(BigRemoveAdsPack, BeginnerPack, RemoveAds));
  // A pack is on offer from its unlock level itself, not from the one after; one level lower
  // nothing is.
  UseProfile::SetCurrentLevel(Model(BeginnerPack).LevelUnlock());
  EXPECT_THAT(OnOffer(), ElementsAre(BeginnerPack));
  UseProfile::SetCurrentLevel(UseProfile::CurrentLevel() - 1);
  EXPECT_THAT(OnOffer(), ElementsAre());
}

// With two purchases allowed, the beginner pack stays on offer after the first and goes after the
// second. Buying RemoveAds takes the big pack off the list as well, though that pack was not
// bought.
TEST_F(SalePackTest, PurchasesUseThePacksUp) {
  Model(BeginnerPack).buyMany = true;
  Model(BeginnerPack).buyTimes = 2;
  Buy(BeginnerPack);
  Buy(RemoveAds);
  EXPECT_THAT(OnOffer(), ElementsAre(BeginnerPack));
  // The default of 1 makes the check meaningful: reading 0 means that the key was written as not
  // purchased, not that it is absent.
  EXPECT_EQ(Prefs::GetInt("IS_PACK_PURCHASED_BigRemoveAdsPack", 1), 0);
  Buy(BeginnerPack);
  EXPECT_FALSE(Packs().HasPackSale());
}

TEST_F(SalePackTest, APackThatTheStoreLacksIsNotOffered) {
  // Hides the product from a lookup by kind while its sale model stays in place, so Init finds a
  // model with nothing to sell and logs it once.
  Pack(BeginnerPack).type = None;
  const LogCapture log;
  Packs().Init();
  EXPECT_EQ(log.Count("BeginnerPack"), 1);
  EXPECT_THAT(OnOffer(), ElementsAre(BigRemoveAdsPack, RemoveAds));
}

// Both settings that could hold the packs back are switched off. They may then be suggested, yet
// are still not due at home.
TEST_F(SalePackTest, AKindWithNoPopupIsNeverDueAtHome) {
  for (const TypePackIAP kind : {BeginnerPack, RemoveAds}) {
    Model(kind).isCanShowPopup = true;
    Model(kind).isOnlyActiveOnShop = false;
    EXPECT_TRUE(Packs().GetPack(kind)->IsCanShowSugget());
    EXPECT_FALSE(Packs().GetPack(kind)->IsDueAtHome());
  }
}

// At level 28 exactly, the delay since the last offer is 1000 seconds and adverts do not count.
// Above it the delay is 100 seconds, and either 4 adverts since the offer or 6 today are needed.
// Level 27 is too low whatever the rest.
TEST_F(SalePackTest, TheBigPackIsSuggestedAtItsLevelOrAfterManyAdverts) {
  BigEntry().level_unlock = 28;
  BigEntry().time_delay_show = 1000;
  BigEntry().parmaExtral = {4, 6};
  Model(BigRemoveAdsPack).delayShowHome = 100;
  const Ref<PackBaseController> pack = Packs().GetPack(BigRemoveAdsPack);
  const struct {
    int level, sinceOffer, today, secondsAgo;
    bool isDue;
  } cases[] = {{27, 9, 9, 5000, false}, {28, 0, 0, 1000, true}, {28, 0, 0, 999, false}, {29, 3, 5, 5000, false},
               {29, 4, 0, 100, true},   {29, 0, 6, 100, true},  {29, 4, 6, 99, false}};
  for (const auto& with : cases) {
    // Showing the offer restarts its delay and clears both advert counts, so each case starts
    // afresh.
    pack->OnShowPopupSuggetHome();
    EXPECT_EQ(UseProfile::ThisRun().NumberOfAdsInPlay + UseProfile::NumberOfAdsInDay(), 0);
    Clock::Advance(with.secondsAgo);
    UseProfile::SetCurrentLevel(with.level);
    UseProfile::ThisRun().NumberOfAdsInPlay = with.sinceOffer;
    UseProfile::SetNumberOfAdsInDay(with.today);
    EXPECT_EQ(pack->IsDueAtHome(), with.isDue) << "case " << &with - cases;
  }

  Clock::Advance(5000);
  // With one of the two limits missing the pack is not due, even after a long wait, and the
  // setting is named in the log.
  BigEntry().parmaExtral = {5};
  const LogCapture log;
  EXPECT_FALSE(pack->IsDueAtHome());
  EXPECT_EQ(log.Count("parmaExtral"), 1);
}

TEST_F(SalePackTest, APackBoxHearsOfItsOwnPurchaseOnceAndOnlyWhileItIsUp) {
  struct CountingBox : BasePackBox {
    using BasePackBox::BasePackBox;
    void OnBuyPackSuccess() override { ++heard; }
    int heard = 0;
  };
  Node& root = Node::MakeRoot("box");
  Button& buy = skin::Button(root, "buyBtn", {});
  auto& box = root.Add<CountingBox>(BoxFrame{.isPopup = false}, RoyalPassPack,
                                    BasePackBox::Links{.buyBtn = buy, .priceTxt = skin::LabelOf(buy)});
  // Called twice on purpose: a second call must not subscribe again, or one purchase would be
  // heard twice.
  box.InitState();
  box.InitState();
  EventBus::Post(EventID::BUY_PRODUCT_SUCCESS, CoinShopPack_1);
  EventBus::Post(EventID::BUY_PRODUCT_SUCCESS, RoyalPassPack);
  // A box that is not active must not react, so the last purchase leaves the count at 1.
  box.SetActive(false);
  EventBus::Post(EventID::BUY_PRODUCT_SUCCESS, RoyalPassPack);
  EXPECT_EQ(box.heard, 1);
}

// One second takes 86401.5 down to 86400.5, still a full day, shown as "1d". From 2.5 it goes to
// 1.5, shown rounded down as "00:01", and the next second ends the sale.
TEST_F(SalePackTest, ATimedButtonCountsDownAndEndsItsSale) {
  Button& medal = skin::SideIcon(Node::MakeRoot("stage"), "showBtn", {.icon = "icon/gift"});
  auto& item = medal.GetNode().Add<PackItem>(
      PackItem::Links{.icon = skin::IconOf(medal), .timeTxt = skin::LabelOf(medal), .showBtn = medal});
  item.currentSalePack = &Model(BeginnerPack);
  item.currentSalePack->StartActive();
  item.remainTime = 86401.5;
  Pass(1);
  EXPECT_EQ(skin::LabelOf(medal).Text(), "End in: 1d");
  item.remainTime = 2.5;
  Pass(1);
  EXPECT_EQ(skin::LabelOf(medal).Text(), "00:01");
  EXPECT_TRUE(item.currentSalePack->IsActivated());
  Pass(1);
  EXPECT_FALSE(item.currentSalePack->IsActivated());
}

}  // namespace
}  // namespace pelmora
