/*
 * Plays the boosters on real boards and checks when they are refused, what they move and what they
 * cost. Levels are written as strings with a letter for each tile's kind, tiles are tapped by
 * their index in that string, and the bar is read back as letters. Use reports whether the item
 * controller accepted a booster. Much depends on timing, so the waits between the calls are part
 * of what is tested.
 */
#include "birds/level.h"
#include "board/boosters/item_controller.h"
#include "board/boosters/item_in_game_view.h"
#include "engine/graphics/image.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "shell/widgets/item_show_farme_controller.h"
#include "support/board_test.h"

namespace pelmora {
namespace {

using enum GiftType;

// Tiles n, n + 8 and n + 16 share a kind, so the first seven taps fill the bar without a match.
constexpr std::string_view kEightKinds = "ABCDEFGHABCDEFGHABCDEFGH";

class BoostersTest : public BoardTest {
 protected:
  static bool Use(GiftType type) { return Controller().itemController->UseItem(type); }
};

TEST_F(BoostersTest, NothingElseMovesATileWhileTheMagnetSends) {
  Open(Flat("AAABBBCCC"));
  Tap({0, 1, 2});
  // The merge of these three falls into the magnet's work, and must not end its hold.
  ASSERT_TRUE(player.WaitUntil([] { return Tile(0).IsMoveDone(); })) << "the first tile never landed";
  ASSERT_TRUE(Use(MangetItem));
  // Tile 3 is a B: had its tap been taken, the bar could not read "CCC" when the sending ends.
  Tap({6, 3});
  // The condition is asked again and again during the wait, so the four boosters are tried
  // throughout the sending and not just at its start.
  ASSERT_TRUE(player.WaitUntil([] {
    if (!Board().IsMagnetSending()) return true;
    for (const GiftType type : {ReturnItem, MangetItem, FanItem, IceItem}) EXPECT_FALSE(Use(type)) << EnumName(type);
    return false;
  })) << "the magnet never finished sending";
  EXPECT_EQ(Bar(), "CCC");
  Pass(1);
  Tap({3});
  EXPECT_EQ(Bar(), "B");
}

TEST_F(BoostersTest, UndoRefusesATileThatFliesOrMerges) {
  Open(Flat("AAABBB"));
  Tap({0});
  EXPECT_FALSE(Use(ReturnItem));
  EXPECT_TRUE(Controller().itemController->IsUsedItem());
  Tap({1, 2});
  // Undo is tried until the bar is empty. The emptiness is tested first, because after the merge a
  // refusal would prove nothing about flying or merging tiles.
  ASSERT_TRUE(player.WaitUntil([] {
    if (Bar().empty()) return true;
    EXPECT_FALSE(Use(ReturnItem));
    return false;
  })) << "the three tiles never merged";
}

TEST_F(BoostersTest, AReviveFreesThreePlacesAfterAMagnetThatCameTooLate) {
  Open(Flat(kEightKinds));
  Tap({0, 1, 2, 3, 4, 5});
  Pass(1);
  Tap({6});
  // Its first tile is the eighth, and the level is lost before the second can rescue it.
  Pass(0.22);
  ASSERT_TRUE(Use(MangetItem));
  Play("until state Lose");
  Pass(1);
  // Counted only once the loss has settled, so the comparison holds however many tiles the magnet
  // got into the bar.
  const size_t before = Bar().size();
  Board().Revive();
  Play("until state Playing");
  EXPECT_EQ(Bar().size(), before - 3);
}

TEST_F(BoostersTest, TheCraneLiftsFromTheTopAndFillsTheGapsOfItsRow) {
  LevelDataConfigs level = Flat(kEightKinds);
  // The last tile, an H, moves one floor up to the first tile's column and covers it.
  level.listTilePosition[23] = {level.listTilePosition[0].x, 0, 1, 7};
  Open(level);
  ASSERT_TRUE(Use(IceItem));
  Pass(0.5);
  const auto x = [](int index) { return Tile(index).GetNode().Position().x; };
  EXPECT_FLOAT_EQ(x(0) - x(23), 1.4f);
  EXPECT_FALSE(Tile(2).IsInCrane());

  // Read before the tap, which sends tile 0 off to the bar.
  const float gap = x(0);
  Tap({0});
  EXPECT_EQ(Bar(), "A") << "a tile that was lifted from under cover takes taps";
  // The first lift put 23, 0 and 1 in the first three places. With 0 gone, these two bring 2 to
  // its gap, 3 to 6 to the next four places, and 7 round to the first.
  ASSERT_TRUE(Use(IceItem) && Use(IceItem));
  Pass(0.5);
  EXPECT_FLOAT_EQ(x(2), gap);
  EXPECT_FLOAT_EQ(x(7), x(23)) << "the eighth place lies on the first";
  EXPECT_GT(Tile(7).GetSorting(), Tile(23).GetSorting());
}

TEST_F(BoostersTest, CraneAndShuffleNeedATileOnTheFloors) {
  Open(Flat("AAA"));
  Tap({0});
  // Two tiles are left and this lifts both, so the next crane and the shuffle find the floors
  // empty.
  EXPECT_TRUE(Use(IceItem));
  EXPECT_FALSE(Use(IceItem));
  EXPECT_FALSE(Use(FanItem));
  Play("win");
  EXPECT_FALSE(Use(AddSlotItem)) << "outside play";
}

TEST_F(BoostersTest, TheExtraSlotHoldsOneMoreTileOnceALevel) {
  Open(Flat(kEightKinds));
  EXPECT_TRUE(Use(AddSlotItem));
  EXPECT_FALSE(Use(AddSlotItem));
  // Seven kinds without a match would lose at seven places. With the extra one, the loss waits for
  // the eighth tile.
  Tap({0, 1, 2, 3, 4, 5, 6});
  Play("wait 1\n expect state Playing");
  Tap({7});
  Play("until state Lose");
}

TEST_F(BoostersTest, UndoAllPutsTheBarBackOnTheBoard) {
  Open(Flat(kEightKinds));
  const Vec2 place = Tile(3).GetNode().WorldPosition();
  Tap({0, 1, 2, 3, 4, 5});
  Board().SetUndoAll();
  Pass(0.5);
  EXPECT_EQ(Tile(3).GetNode().WorldPosition(), place);
  Tap({3, 4});
  Play("wait 1\n expect state Playing");
  EXPECT_EQ(Bar(), "DE");
}

TEST_F(BoostersTest, AnUnlimitedBoosterIsFreeUntilItsTimeIsUp) {
  Open(Flat("AAA"));
  UseProfile::SetItem(AddSlotItem, 0);
  UseProfile::AddTimeEndUnlimitedItem(AddSlotItem, 20);
  Open(Flat("AAA"));
  // None is owned, so only the unlimited time can pay: the count stays at 0 while the bar grows to
  // eight places.
  Play("tap AddSlotItem/useBtn\n expect pref num_item_AddSlotItem 0");
  EXPECT_EQ(Board().MaxSlot(), 8);
  Open(Flat("AAA"));
  Play("expect visible AddSlotItem/unlimitedObj\n wait 20\n expect hidden AddSlotItem/unlimitedObj");
}

TEST_F(BoostersTest, ClosingTheOfferDoesNotReviveALostLevel) {
  Open(Flat(kEightKinds));
  UseProfile::SetItem(ReturnItem, 0);
  Tap({0, 1, 2, 3, 4, 5, 6});
  // The bar is full and its loss is still due when the tap opens the offer. The loss then falls
  // behind the open box, and closing it must not set the state back to Playing.
  Play(R"(tap ReturnItem/useBtn
          expect state Pause
          until state Lose
          tap BuyItemBox/closeBtn
          until hidden BuyItemBox
          expect state Lose)");
}

TEST_F(BoostersTest, TheIdleHintPicksOneUsableBoosterAndAPurchaseClearsIt) {
  Open(Flat(kEightKinds));
  Play("wait 20\n expect hidden fxSuggetUse\n wait 5\n expect visible MangetItem/fxSuggetUse");

  // With none left the magnet is no longer usable, so the next hint has to pick another booster.
  UseProfile::SetItem(MangetItem, 0);
  EventBus::Post(EventID::BUYED_ITEM, ReturnItem);
  Play("wait 9\n expect hidden fxSuggetUse\n wait 2\n expect visible FanItem/fxSuggetUse");

  // Later in the level the hint goes to the crane, though the fan is still there to pick.
  Level::Instance()->timePlayLevel = 75;
  EventBus::Post(EventID::BUYED_ITEM, ReturnItem);
  Play("wait 11\n expect visible IceItem/fxSuggetUse\n expect hidden FanItem/fxSuggetUse");
}

TEST_F(BoostersTest, AnItemFliesToItsBannerWhichCountsItAndLeaves) {
  Open(Flat("AAA"));
  ItemShowFarmeController& banners = *Controller().itemShowFarmeController;
  banners.SetUpFrame(ChallengeType::CoinChallenge);
  EXPECT_FALSE(banners.GetFarme(ChallengeType::RoyalPass));
  const Ref<ItemShowFarme> banner = banners.GetFarme(ChallengeType::CoinChallenge);
  ItemInGameView& pool = *Controller().itemController->view;

  banner->Show("icon/coin", 7);
  ItemFXView& effect = pool.GetItemFX();
  // As a time, 90 is shown as +1m. The banner's count changes in the arrival callback, so it still
  // reads 7 after one second and 2 once the effect has landed.
  effect.Show(Coin, 90,
              {.speedMove = 1.5f,
               .actionCome = {*banner, [banner] { banner->UpdateScore(2); }},
               .isTime = true,
               .destinationFollow = banner->IconItemImg().GetNode(),
               .isJump = true});
  Play("wait 1\n expect text ItemFXView/valueTxt +1m\n expect text ItemShowFarme/numItemTxt 7");
  Play("wait 0.7\n expect text ItemShowFarme/numItemTxt 2\n expect hidden ItemFXView");
  EXPECT_LT(Distance(effect.GetNode().WorldPosition(), banner->IconItemImg().GetNode().WorldPosition()), 0.01f);
  // The order matters: the first call hands out the finished effect again, which leaves it taken
  // for the second.
  EXPECT_EQ(&pool.GetItemFX(), &effect);
  EXPECT_NE(&pool.GetItemFX(), &effect);

  banner->Show("icon/coin", 2);
  Play("wait 2.3\n expect visible ItemShowFarme\n wait 0.6\n expect hidden ItemShowFarme");
}

}  // namespace
}  // namespace pelmora
