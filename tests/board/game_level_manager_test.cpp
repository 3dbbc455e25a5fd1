/*
 * Plays small boards through the rules of a level: cover, matching, loss and revive, the win and
 * its pay, the star timer and the fit to the window. Tests tap tiles by index, let game time pass,
 * then read the board, the script's expectations or the saved profile. Several wait to just before
 * and just after a deadline, so the length and order of the waits carry the rule that is tested.
 */
#include "board/game_level_scene.h"
#include "board/game_scene.h"
#include "engine/graphics/camera.h"
#include "foundation/profile/use_profile.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/story/data_user_story.h"
#include "support/board_test.h"

namespace pelmora {
namespace {

// Eight kinds in the first row, then the two more of each.
constexpr std::string_view kEightKinds = "ABCDEFGHABCDEFGHABCDEFGH";

TEST_F(BoardTest, ATileIsLockedUntilAllAboveItHaveLeft) {
  // Tiles 1 and 2 each overlap tile 0 from one side, on floors above it, so both have to go before
  // it opens.
  Open({.listTilePosition = {{0, 0, 0, 0}, {-0.7f, 0, 1, 0}, {0.7f, 0, 2, 0}}, .listItemOnMap = 1});
  Step();
  Tap({0});
  EXPECT_NE(Tile(0).ItemTileState(), ItemTile::State::MOVE_TO_SLOT);
  Tap({1, 2});
  Pass(0.05);
  EXPECT_FALSE(Tile(0).GetTouch_Avaiable());
  Pass(0.1);
  EXPECT_TRUE(Tile(0).GetTouch_Avaiable());
  EXPECT_FALSE(Tile(2).GetTouch_Avaiable()) << "a tile in the bar takes no taps";
}

TEST_F(BoardTest, OneTileLeavingDoesNotUncoverWhatAnotherStillCovers) {
  Open({.listTilePosition = {{0, 0, 0, 0}, {-0.7f, 0, 1, 0}, {0.7f, 0, 1, 0}}, .listItemOnMap = 1});
  Tap({1});
  // Far longer than an unlock takes, so if tile 0 is still locked, it is tile 2 that holds it.
  Pass(1);
  EXPECT_FALSE(Tile(0).GetTouch_Avaiable());
}

TEST_F(BoardTest, KindsSitTogetherAndTheBarClosesUpAfterAMatch) {
  Open(Flat("ABBCBBAACCBB"));
  // These are A, B, C, B, B: the later two go in beside the first B and push the C along, which
  // gives "ABBBC".
  Tap({0, 1, 3, 2, 4});
  EXPECT_EQ(Bar(), "ABBBC");
  Tap({5});
  EXPECT_EQ(Bar(), "ABBBBC") << "the fourth is no part of the match";
  Pass(1.5);
  EXPECT_EQ(Bar(), "ABC");
  EXPECT_EQ(Board().ListItemSlots()[2]->GetNode().Position(), ItemTileSlot::PositionOf(2));
  // Twelve tiles less the three matched; those that wait in the bar still count.
  EXPECT_EQ(Board().ExistingTiles().size(), 9);
  EXPECT_EQ(Configs::ThisRun().currPiggyBankCoin, Configs::ADD_PIGGYBANK_COIN);
}

TEST_F(BoardTest, AnEighthTileCanRescueAFullBar) {
  Open(Flat(kEightKinds));
  // Two As and B to E take six of the seven places, and the slot glows as a warning.
  Tap({0, 8, 1, 2, 3, 4});
  Play("wait 1\n expect visible glowSlotObj");
  // The F fills the bar and tile 16, the third A, comes while the loss is still pending, so its
  // match clears three places.
  Tap({5, 16});
  Play("wait 3\n expect state Playing\n expect hidden glowSlotObj");
  EXPECT_EQ(Bar(), "BCDEF");
}

TEST_F(BoardTest, AFullBarLosesAndAReviveFreesThreePlaces) {
  Open(Flat(kEightKinds));
  Tap({0, 1, 2, 3, 4, 5});
  Pass(1);
  Tap({6});
  // The loss comes between 0.25 and 0.35 seconds after the seventh tap. That delay is what gives
  // an eighth tile the time to rescue the bar.
  Play("wait 0.25\n expect state Playing\n wait 0.1\n expect state Lose\n wait 1.6\n expect event level_end");
  EXPECT_FALSE(Board().IsStartCountdown());

  Board().Revive();
  Play("wait 0.7\n expect state Playing");
  EXPECT_EQ(Bar(), "ABCD");
  // The last three in the bar, E, F and G, are the ones put in the crane row, and "ABCD" stays.
  EXPECT_TRUE(Tile(4).IsInCrane() && Tile(5).IsInCrane() && Tile(6).IsInCrane());
  EXPECT_TRUE(Board().IsStartCountdown());
  EXPECT_EQ(UseProfile::CurrentLevel(), kLevel);
}

TEST_F(BoardTest, ClosingAPopupNeverRevivesALostLevel) {
  Open(Flat(kEightKinds));
  Tap({0, 1, 2, 3, 4, 5, 6});
  // Paused before the pending loss falls due: the loss must still come, and the unpause after it
  // must not bring play back.
  Board().PauseLevel(true);
  Play("expect state Pause\n wait 0.4\n expect state Lose");
  Board().PauseLevel(false);
  Play("expect state Lose");
  // The same again with a level that was already lost when the pause began.
  Board().PauseLevel(true);
  Board().PauseLevel(false);
  Play("expect state Lose");
}

TEST_F(BoardTest, AWinThatFallsDueInAPauseTakesPlaceAndPaysOnce) {
  LevelDataConfigs level = Flat("AAA");
  level.idHardMode = 2;
  Open(level);
  const int hammers = DataUserStory::CurrentHammer();
  const int coins = UseProfile::Coin();
  Tap({0, 1, 2});
  // The win is still pending here, and it has to go through although the level is paused.
  Board().PauseLevel(true);
  Play("until state Win");
  EXPECT_EQ(UseProfile::CurrentLevel(), kLevel + 1);
  EXPECT_GT(UseProfile::Coin(), coins) << "the pay is saved with the level";

  Board().PauseLevel(false);
  // A second win must pay nothing more. The exact counts of the level, the hammers, the stars and
  // the chest below would show a double payment.
  Board().Win();
  Play("wait 1.1\n expect state Win");
  EXPECT_EQ(UseProfile::CurrentLevel(), kLevel + 1);
  EXPECT_GT(UseProfile::Coin(), coins);
  EXPECT_EQ(DataUserStory::CurrentHammer(), hammers + 3);
  EXPECT_EQ(StartChestController::CurrentStar(), 3);
  EXPECT_EQ(LevelChestController::CurrentLevelChest(), 1);
}

TEST_F(BoardTest, TheWinCountsTilesSoThatANodeOfAnotherKindOnAFloorLeavesTheLevelWinnable) {
  Open(Flat("AAA"));
  // This child never leaves its floor, so a win judged by floors without children would never
  // come.
  Board().gameLevelScene->ListFloors().front()->AddChild("Sparkle");
  Tap({0, 1, 2});
  Play("until state Win");
}

TEST_F(BoardTest, AShuffledLevelDealsItsOwnKindsInThrees) {
  LevelDataConfigs level = Flat("AAAAAAAAA");
  // All nine tiles are written as A. At level 101 they are dealt anew as three kinds, three tiles
  // of each, so every kind can be cleared.
  level.listItemOnMap = 3;
  Open(level, 101);
  std::map<Configs::ITEM_TYPE, int> counts;
  for (const Ref<ItemTile>& tile : Board().ExistingTiles()) ++counts[tile->Kind()];
  EXPECT_THAT(counts, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Pair(testing::_, 3))));
}

TEST_F(BoardTest, TheLastLevelStaysTheLast) {
  LevelDataConfigs level = Flat("AAA");
  level.listItemOnMap = 1;
  Open(level, 242);
  Play("win");
  EXPECT_EQ(UseProfile::CurrentLevelPlay(), 242);
}

TEST_F(BoardTest, TheStarTimerGradesButNeverEndsALevel) {
  Open(Flat("AAABBB"));
  EXPECT_LT(Board().TimeLeft(), 99.5f) << "it runs through the drop";
  // Leaves 59.8 seconds, just under the 60 at which the grade drops from three stars to two.
  Pass(Board().TimeLeft() - 59.8f);
  EXPECT_EQ(Board().Star(), 2);
  Tap({0, 1, 2});
  Pass(1);
  EXPECT_GT(Board().TimeLeft(), 60) << "a match gives time back";
  EXPECT_EQ(Board().Star(), 3);

  Play("wait 65\n expect state Playing");
  EXPECT_EQ(Board().TimeLeft(), 0);
  EXPECT_EQ(Board().Star(), 1);
}

TEST_F(BoardTest, TheWidestBoardStaysClearOfTheHudInAnyWindow) {
  Open(Flat(std::string(63, 'A')));
  for (const Vec2 window : {Vec2(540, 960), Vec2(720, 960), Vec2(420, 980)}) {
    Screen::SetWindowSize(window);
    Step(2);
    const Node& hud = Controller().gameScene->GetNode();
    // The board may pass each HUD marker by up to 20 canvas units. Scaling them keeps the
    // allowance the same in every window.
    const float slack = 20 * Camera::CanvasScale();
    EXPECT_GT(Tile(0).GetNode().WorldRect().min.x, Camera::View().min.x);
    EXPECT_GT(Tile(0).GetNode().WorldRect().min.y + slack, hud.Find("lowB")->WorldPosition().y);
    EXPECT_LT(Tile(62).GetNode().WorldRect().max.y - slack, hud.Find("highB")->WorldPosition().y);
    const Rect tray = Controller().gameScene->SlotParentTranform().Parent()->Find("tray")->WorldRect();
    EXPECT_NEAR(tray.Centre().y, hud.Find("slotRect")->WorldPosition().y, 0.01f);
    // The tray measures 1080 canvas units whatever the window's shape.
    EXPECT_NEAR(tray.Size().x / Camera::CanvasScale(), 1080, 1);
  }
}

// A wide, low board on a tall screen: the width holds it back, so it grows to the margins and no further.
TEST_F(BoardTest, ABoardHeldBackByTheWidthReachesTheMarginsOfATallScreen) {
  Open(Flat(std::string(24, 'A')));
  for (const Vec2 window : {Vec2(540, 1260), Vec2(480, 1120)}) {
    Screen::SetWindowSize(window);
    Step(2);
    // Tiles 0 and 7 are the two ends of the first row of eight; each must stop 24 canvas units
    // from its side of the view, give or take a quarter.
    const float margin = 24 * Camera::CanvasScale();
    EXPECT_NEAR(Tile(0).GetNode().WorldRect().min.x - Camera::View().min.x, margin, margin / 4) << window.x;
    EXPECT_NEAR(Camera::View().max.x - Tile(7).GetNode().WorldRect().max.x, margin, margin / 4) << window.x;
    const Node& hud = Controller().gameScene->GetNode();
    EXPECT_GT(Tile(0).GetNode().WorldRect().min.y, hud.Find("lowB")->WorldPosition().y) << "it still sits on the bar";
  }
}

}  // namespace
}  // namespace pelmora
