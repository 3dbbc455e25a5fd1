/*
 * Checks the rules behind the front end's popups, wheel, chest, timers and level choice, mostly as
 * plain functions given numbers. The PrototypeTest cases add the engine fixture, since they load
 * level files, read preferences or step frames. Random draws are tested by their ranges, not by
 * exact results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "classic/front_end.h"
#include "classic/play/game_play_scene.h"
#include "classic/popups/buy_item_popup.h"
#include "classic/popups/spin_popup.h"
#include "classic/popups/start_pack_popup.h"
#include "classic/popups/win_popup.h"
#include "classic/prototype/prototype_board.h"
#include "classic/widgets/coin_group.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/system/device.h"
#include "support/engine_test.h"

namespace pelmora::classic {
namespace {

TEST(FrontEndRulesTest, TheSwingingBarPaysByWhereItStops) {
  // The values just either side of 0.114 fix the edge between 2 and 3, and 0.886 mirrors it at the
  // far end.
  const std::vector<std::pair<float, int>> table{{0, 2},    {0.113f, 2}, {0.114f, 3}, {0.3f, 4}, {0.5f, 5},
                                                 {0.6f, 4}, {0.8f, 3},   {0.886f, 2}, {1, 2}};
  for (const auto& [value, multiplier] : table) EXPECT_EQ(MultiplierAt(value), multiplier) << value;
  // Three stars are worth 5 coins, times 5 at the middle of the bar.
  EXPECT_EQ(WinCoinsFor(3).value_or(0) * MultiplierAt(0.5f), 25);
  EXPECT_EQ(WinCoinsFor(1), 2);
  // No stars gives no amount at all, which differs from an amount of 0.
  EXPECT_EQ(WinCoinsFor(0), std::nullopt);
}

// New stars for the chest are those above that level's own best.
TEST(FrontEndRulesTest, OnlyStarsAboveTheLevelsBestGoToTheChest) {
  EXPECT_EQ(NewStars(3, 1), 2);
  // A result below the best gives 0, never a negative count that would take stars out of the
  // chest.
  EXPECT_EQ(NewStars(1, 3), 0);
  EXPECT_EQ(NewStars(2, 0), 2);
}

TEST(FrontEndRulesTest, TheFirstWinPopupsAdvertsComeByLevelBand) {
  EXPECT_TRUE(IsInterstitialDue(5, 3));
  EXPECT_FALSE(IsInterstitialDue(5, 4));
  EXPECT_TRUE(IsInterstitialDue(15, 4));
  EXPECT_FALSE(IsInterstitialDue(15, 3));
  EXPECT_TRUE(IsInterstitialDue(21, 1));
}

TEST(FrontEndRulesTest, TheWheelsPickAndTurn) {
  // The weights add up to 100. Picks count from 1, so 21 passes the first weight of 20 and gives
  // 2, while 101 lies beyond them all and gives 0 for no pick.
  const std::vector<float> weights{20, 15, 15, 12, 10, 12, 4, 12};
  EXPECT_EQ(RandomPercentage(weights, 0), 1);
  EXPECT_EQ(RandomPercentage(weights, 21), 2);
  EXPECT_EQ(RandomPercentage(weights, 100), 8);
  EXPECT_EQ(RandomPercentage(weights, 101), 0);
  // The last weight stops the wheel with slot 0 at the pointer.
  EXPECT_EQ(SlotOfPick(8, 8), 0);
  EXPECT_EQ(SlotOfPick(3, 8), 3);
  // Eight slots are 45 degrees apart: four whole turns back and six more slots make -1710, which
  // is the same orientation as 90.
  EXPECT_FLOAT_EQ(EndAngleOf(2, 8), -1440 - 45 * 6);
  // From wherever it stands the wheel makes its five whole turns and stops at the slot's orientation.
  for (const float from : {0.0f, -1710.0f, 33.0f}) {
    const float end = TurnTo(from, EndAngleOf(2, 8), 5);
    // From 0 the wheel must reach -1800 or further, so -1710 is too short and the nearest fitting
    // stop is -2070.
    EXPECT_LE(end, from - 5 * 360);
    // The remainder keeps the sign of a negative angle, so 360 is added and the remainder taken
    // again to land between 0 and 360.
    EXPECT_NEAR(std::fmod(std::fmod(end, 360.0f) + 360, 360.0f), 90, 1e-3) << from;
  }
}

TEST(FrontEndRulesTest, AChestHoldsCoinsAndAFewBoosters) {
  // A fixed seed makes the 200 rolls repeat from run to run; even rolls are full chests and odd
  // ones are not.
  Random::Seed(7);
  for (int roll = 0; roll < 200; ++roll) {
    const bool isFull = roll % 2 == 0;
    const std::vector<ConfigItemShopData> chest = RollChest(isFull);
    ASSERT_FALSE(chest.empty());
    EXPECT_EQ(chest.front().shopItemType, FrontEndConfigs::SHOPITEM::COIN);
    EXPECT_GE(chest.front().countItem, 50);
    EXPECT_LE(chest.front().countItem, 99);
    int suggest = 0;
    for (const ConfigItemShopData& item : chest) {
      if (item.shopItemType == FrontEndConfigs::SHOPITEM::SUGGEST) suggest = item.countItem;
      if (item.shopItemType != FrontEndConfigs::SHOPITEM::COIN) EXPECT_LE(item.countItem, 2);
    }
    // Only a full chest promises a hint; in the other kind it may be absent.
    if (isFull) EXPECT_GE(suggest, 1);
  }
}

TEST(FrontEndRulesTest, CountDownsAndTheBankBar) {
  EXPECT_EQ(CountDownText(3725), "01:02:05");
  EXPECT_EQ(CountDownTimeGroupFake::ShownSeconds(0), 171600);
  // 171600 less 600.5 is 170999.5, shown without its fraction.
  EXPECT_EQ(CountDownTimeGroupFake::ShownSeconds(600.5), 170999);
  // When the time runs out the countdown starts again from the top.
  EXPECT_EQ(CountDownTimeGroupFake::ShownSeconds(171600), 171600);
  EXPECT_FLOAT_EQ(PiggyBankFill(999), 999.0f / 2000);
  // The bank is full at 2000, and coins beyond that don't stretch the bar past 1.
  EXPECT_FLOAT_EQ(PiggyBankFill(2600), 1);
}

TEST(FrontEndRulesTest, PlayOpensTheAskedLevelAndGoesRoundTheCampaign) {
  EXPECT_EQ(LevelToPlay(std::nullopt, 0), 1);
  // Without a level asked for, the stored one is held between 1 and 1000.
  EXPECT_EQ(LevelToPlay(std::nullopt, 1200), 1000);
  EXPECT_EQ(LevelToPlay(7, 3), 7);
  EXPECT_EQ(CampaignFileOf(1), 1);
  EXPECT_EQ(CampaignFileOf(242), 242);
  EXPECT_EQ(CampaignFileOf(243), 1);
  // The 242 files repeat, so level 500 is two rounds of 242 plus 16.
  EXPECT_EQ(CampaignPathOf(500), "LevelsJson/Level16");
}

TEST(FrontEndRulesTest, TheLaunchOptionNamesAPartOfTheFrontEnd) {
  EXPECT_EQ(ParseFrontEnd(""), "menu");
  EXPECT_EQ(ParseFrontEnd("grid"), "grid");
  // An unknown name is an error and doesn't fall back to the menu.
  EXPECT_THROW(ParseFrontEnd("board"), std::runtime_error);
  EXPECT_EQ(FrontEndScene("prototype"), "PrototypeBoard");
}

class PrototypeTest : public EngineTest {};

// With at most three kinds in threes, the bar holds at most two of each before a third clears them: every deal
// and every order of taps wins with seven places.
TEST_F(PrototypeTest, EveryLevelIsWinnableWithSevenPlaces) {
  ASSERT_EQ(PrototypeLevelCount(), 20);
  for (int number = 1; number <= 20; ++number) {
    const std::optional<PrototypeLevel> level = LoadPrototypeLevel(number);
    ASSERT_TRUE(level) << number;
    // Each level must have exactly as many places as tiles, or a deal would leave a gap or a tile
    // over.
    EXPECT_EQ(level->Placeholders(), level->Tiles()) << number;
    EXPECT_EQ(level->types.size(), level->amounts.size()) << number;
    // Two of each kind may fill at most six places, which leaves the seventh for the tile that
    // completes a three.
    EXPECT_LE(level->types.size() * 2, 7u - 1) << number;
    for (const int amount : level->amounts) EXPECT_EQ(amount % 3, 0) << number;
  }
  EXPECT_FALSE(LoadPrototypeLevel(21));
}

TEST_F(PrototypeTest, AStoredLevelOutOfRangeIsDrawnAnewAndStored) {
  EXPECT_EQ(PrototypeLevelToPlay(std::nullopt, 20), 1);
  // The highest level is still in range, so it is kept and not drawn again.
  EXPECT_EQ(PrototypeLevelToPlay(20, 20), 20);
  for (const int stored : {0, 21, -4}) {
    const int level = PrototypeLevelToPlay(stored, 20);
    EXPECT_GE(level, 1);
    // A new draw stops at 19, one short of the level count.
    EXPECT_LE(level, 19);
    EXPECT_EQ(Prefs::GetInt(GameManager::kLevelKey), level);
  }
}

// The pointer's sprite stands in for the system's own while it lives, and keeps its tip on the pointer.
TEST_F(PrototypeTest, ThePointerSpriteFollowsThePointerInPlaceOfTheSystemsOwn) {
  Node& pointer = Node::MakeRoot("MouseCustom");
  pointer.Add<MouseCustom>();
  Step();
  EXPECT_FALSE(Device::ShowsSystemCursor());
  Input::QueueMove({120, 300});
  // A queued move reaches the pointer only as frames run, and the sprite must then catch up with
  // it.
  Step(2);
  const Vec2 expected = Input::PointerPosition() + MouseCustom::kOffset;
  EXPECT_FLOAT_EQ(pointer.WorldPosition().x, expected.x);
  EXPECT_FLOAT_EQ(pointer.WorldPosition().y, expected.y);
  // Had the pointer stayed at the origin, the position checks would prove little.
  EXPECT_NE(Input::PointerPosition(), Vec2()) << "the pointer moved";
  pointer.Destroy();
  // The system's cursor is checked only after a frame, so that the destroyed node has gone.
  Step();
  EXPECT_TRUE(Device::ShowsSystemCursor());
}

}  // namespace
}  // namespace pelmora::classic
