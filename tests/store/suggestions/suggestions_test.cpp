/*
 * Checks when offers interrupt the start or end of a level, which booster is offered and how a
 * price is discounted. The fixture opens a small board; tests then edit the live rules of the
 * current segment and call the controllers directly. An edit has to come before the call that it
 * is to steer.
 */
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "store/suggestions/sugget_buy_item_box.h"
#include "store/suggestions/sugget_buy_item_controller.h"
#include "store/suggestions/sugget_buyer_in_game.h"
#include "support/board_test.h"

namespace pelmora {
namespace {

using enum GiftType;

// A level that began with offers switched off, and so has used the first step of the spacing at its start.
class SuggestionsTest : public BoardTest {
 protected:
  void SetUp() override { Open(Flat("AAABBB")); }

  static auto& Rules() { return *CurrentSegment().suggetBuyerInGameSegmentData.config; }
  static SuggetBuyerInGame& Buyer() { return *GamePlayController::Part<SuggetBuyerInGame>(); }
  static SuggetBuyItemController& Boosters() { return *GamePlayController::Part<SuggetBuyItemController>(); }

  // A letter for each start of a level: O for an offer, which is then skipped.
  std::string Starts(int count, bool usesABooster) {
    std::string offers;
    for (int i = 0; i < count; ++i) {
      if (usesABooster) Boosters().OnUseItem(FanItem);
      Buyer().OnStartLevel();
      // An offer takes the controller out of play. It has to be closed before the next round, or
      // the later starts would read as O too.
      offers += Controller().IsPlaying() ? '-' : 'O';
      if (offers.back() == 'O') Play("tap SuggetBuyItemBox/closeBtn\n expect state Playing\n wait 1");
    }
    return offers;
  }
};

TEST(DiscountedPriceTest, IsTruncatedButNotBelowWhatWasMeant) {
  // 0.7f lies just under 0.7, so truncating the exact product would give 69.
  EXPECT_EQ(DiscountedPrice(100, 0.7f), 70);
  EXPECT_EQ(DiscountedPrice(199, 0.7f), 139);
  EXPECT_EQ(DiscountedPrice(100, -1), 0);
}

TEST_F(SuggestionsTest, OffersAreSpacedAndTheCapAllowsOneMore) {
  Rules().suggetStartLevel = {true, kLevel, {0}, 2, 1};
  // The 2 keeps two starts between offers, which fall on the third and the sixth. The cap of 1
  // lets that second one through and stops the one due on the ninth.
  EXPECT_EQ(Starts(9, true), "--O--O---");
}

TEST_F(SuggestionsTest, ASkippedOfferWaitsForABoosterToBeUsedAndForAVideo) {
  Rules().suggetStartLevel = {true, kLevel, {0}, 0, 9};
  // The skipped offer blocks the second start, until the tap below uses a booster.
  EXPECT_EQ(Starts(2, false), "O-");
  Play("tap FanItem/useBtn\n wait 3");
  EXPECT_EQ(Starts(2, false), "O-");
  Play("service network off");
  EXPECT_EQ(Starts(1, true), "-");
}

TEST_F(SuggestionsTest, TheMostUsedBoosterIsOfferedAndTheLastOfEquals) {
  EXPECT_EQ(Boosters().GetItemMatchCondition(), MangetItem);
  Boosters().OnUseItem(IceItem);
  Boosters().OnUseItem(ReturnItem);
  EXPECT_EQ(Boosters().GetItemMatchCondition(), ReturnItem);
  // Nothing was used in between: asking itself changes the order among equals.
  EXPECT_EQ(Boosters().GetItemMatchCondition(), IceItem) << "the order carries over";
}

TEST_F(SuggestionsTest, TheEndOfALevelTriesTheVideoPackFirstAndNeverSellsWhatIsOwned) {
  UseProfile::SetNumberLoseLevelInDay(9);
  UseProfile::SetNumberOfAdsInDay(99);
  Rules().suggetEndLevel = {true, kLevel, {2, 1}, 0, 9};
  EXPECT_FALSE(Buyer().OnEndLevel()) << "only above the unlock level";

  // Now 60 against level 61. Nothing else has changed, so the unlock level alone decided the
  // refusal above.
  Rules().suggetEndLevel.level_unlock = kLevel - 1;
  EXPECT_TRUE(Buyer().OnEndLevel());
  Play("tap VideoGirlBox/noThankBtn\n wait 1");

  UseProfile::SetIsRemoveAds(true);
  EXPECT_FALSE(Buyer().OnEndLevel());
  UseProfile::SetIsRemoveAds(false);
  int continued = 0;
  Controller().OnSuggetEndLevel({Controller(), [&continued] { ++continued; }});
  // The continuation is held back while the box is open, and runs once when it closes.
  EXPECT_EQ(continued, 0);
  Play("tap BigRemoveAdsBox/closeBtn");
  EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace pelmora
