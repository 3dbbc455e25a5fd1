/*
 * Drives the home screen through lives, coins, the play button, side buttons, rating requests and
 * chests. Most tests follow one pattern: go home, change saved values or the tuning, then go home
 * again or call the controller, and check both the texts on screen and the stored values. The
 * tuning belongs to the current segment and is edited in place, so a change made through Tuning is
 * what the controllers read next.
 */
#include "home/home_controller.h"

#include "drive/stage.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/story/story_test.h"
#include "services/segments/segment_controller.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

class HomeTest : public StoryTest {
 protected:
  // Returns a reference into the live segment, not a copy; the tests rely on writing through it.
  static CoreGameData::CoreGameConfig& Tuning() { return *CurrentSegment().coreGameData.config; }

  // Sets the clock's start so that the refill falls due secondsToRefill from now. The start is now
  // + secondsToRefill - period, and adding the period gives now + secondsToRefill: 10 means in ten
  // seconds, -1 means a second ago.
  static void LoseLives(int left, int secondsToRefill) {
    UseProfile::SetHealth(left);
    UseProfile::SetIsRefillHealth(true);
    UseProfile::SetTimeLastOverHealth(
        Clock::Now().AddSeconds(secondsToRefill - Tuning().healthConfig.timeReFillHealth));
  }
};

TEST_F(HomeTest, LivesCountDownAndRefillAllAtOnce) {
  GoHome();
  LoseLives(0, 10);
  GoHome();
  // With no lives left the play button opens the out-of-lives box and the scene stays as it is.
  Play("expect text HealthTopUI/valueText 0\ntap playBtn\nuntil visible OutOfHealthBox\nexpect scene HomeScene");
  // The lives go from 0 straight to the cap of 5; they do not come back one by one.
  Play("until text timeCoolDownTxt Full\nexpect text HealthTopUI/valueText 5");

  LoseLives(3, -1);
  HomeController::CheckHealth();
  EXPECT_EQ(UseProfile::Health(), 5);
  EXPECT_FALSE(UseProfile::IsRefillHealth());
}

// A reward can lift lives over the cap while the refill clock runs; the refill only ever raises them.
TEST_F(HomeTest, ARefillNeverTakesALifeAway) {
  GoHome();
  // 8 is above the cap of 5 and the refill is already due, so a plain assignment of the cap would
  // cost three lives. The clock must still stop.
  LoseLives(8, -1);
  HomeController::CheckHealth();
  EXPECT_EQ(UseProfile::Health(), 8);
  EXPECT_FALSE(UseProfile::IsRefillHealth());

  // The same rule again, this time through the home screen and its texts instead of a direct call.
  LoseLives(9, -1);
  GoHome();
  Play("wait 1\nexpect text HealthTopUI/valueText 9\nexpect text timeCoolDownTxt Full");
  EXPECT_EQ(UseProfile::Health(), 9);
}

TEST_F(HomeTest, CoinsCountToTheirNewValueEvenWhileTimeStandsStill) {
  GoHome();
  // At scale 0 scaled time does not advance, so the count can reach 260 only if it runs on
  // unscaled time.
  FrameTime::SetScale(0);
  UseProfile::SetCoin(260);
  // Seeing 258 on the way proves that the text counts up from 200 and does not jump to the new
  // value.
  Play("expect text CoinTopUI/valueText 200\nuntil text CoinTopUI/valueText 258\nuntil text CoinTopUI/valueText 260");
}

// A marker brings the number on its own face: the plain one beneath it would show through its letters.
TEST_F(HomeTest, ThePlayButtonShowsTheDifficultyOrThatNoLevelIsLeft) {
  // The position in this list is the level's idHardMode: 0 for the plain face, 1 and 2 for the two
  // markers.
  const std::vector<std::string> faces{"playBtn/levelTxt", "hardMode", "legendaryMode"};
  for (int grade = 0; grade < std::ssize(faces); ++grade) {
    int level = 1;
    // Finds the first shipped level of this grade. The assertion ends the test once level 242 has
    // been passed, instead of asking for a file that does not exist.
    while (Assets::ReadJson(Format("levels/LevelsJson/Level{0}.json", level))["idHardMode"].AsInt() != grade)
      ASSERT_LT(++level, 243);
    UseProfile::SetCurrentLevelPlay(level);
    GoHome();
    for (int other = 0; other < std::ssize(faces); ++other) {
      Play(Format("expect {0} {1}", other == grade ? "visible" : "hidden", faces[other]));
    }
    // The plain face is itself the text, while a marker carries its number in a child called
    // level.
    Play(Format("expect text {0} Level {1}", grade == 0 ? faces[0] : faces[grade] + "/level", level));
    Play("wait 1\nshot home.png");
  }

  // A number beyond the last level: the button says so, and tapping it must not leave the home
  // scene.
  UseProfile::SetCurrentLevelPlay(9999);
  GoHome();
  Play("expect text playBtn/levelTxt Coming soon\ntap playBtn\nwait 2\nexpect scene HomeScene");
}

TEST_F(HomeTest, ADifficultyWithoutAMarkerShowsNoneAndALevelThatCannotBeReadIsLogged) {
  namespace fs = std::filesystem;
  GoHome();
  const TempFolder shipped;
  // Builds a copy of the asset root from links, leaving out levels so that two handmade level
  // files can take its place. The shipped files are not changed.
  for (const fs::directory_entry& entry : fs::directory_iterator(Assets::Root())) {
    if (entry.path().filename() != "levels") fs::create_symlink(entry.path(), shipped.Path() / entry.path().filename());
  }
  fs::create_directories(shipped.Path() / "levels/LevelsJson");
  // 3 is one more than the highest grade that has a marker, so the plain face must appear with the
  // number.
  Files::Write(shipped.Path() / "levels/LevelsJson/Level1.json", R"({"idHardMode": 3})");
  // The JSON breaks off inside an array, so the level cannot be parsed even though its idHardMode
  // comes first.
  Files::Write(shipped.Path() / "levels/LevelsJson/Level2.json", R"({"idHardMode": 1, "listTilePosition": [)");
  Assets::SetRoot(shipped.Path());
  GoHome();
  Play("expect text playBtn/levelTxt Level 1\nexpect hidden hardMode\nexpect hidden legendaryMode");

  const LogCapture log;
  UseProfile::SetCurrentLevelPlay(2);
  GoHome();
  Play("expect text playBtn/levelTxt Coming soon");
  EXPECT_TRUE(log.Has("LevelsJson/Level2 is damaged"));
}

// The side buttons' pills are wider than the buttons: they must still keep clear of the edge, in any window.
TEST_F(HomeTest, TheSideButtonsPillsKeepClearOfTheScreensEdges) {
  // Level 7 meets the pack's level_unlock, so its popup appears. Closing it brings up SaleButton,
  // which has to be on screen before the pills are collected.
  Play(R"(config sale_config {"bigRemoveAdsPack":{"level_unlock":7,"time_delay_show":60}}
pref CURRENT_LEVEL int 7
start
until visible BigRemoveAdsBox
tap BigRemoveAdsBox/closeBtn
until visible SaleButton/showBtn)");
  std::vector<Node*> pills = drive::FindNodes("leftColumn/pill");
  std::ranges::copy(drive::FindNodes("rightColumn/pill"), std::back_inserter(pills));
  // Without this an unmatched path would leave no pills, and the loops below would pass without
  // checking anything.
  ASSERT_FALSE(pills.empty());
  for (const Vec2 window : {Vec2(540, 960), Vec2(720, 960), Vec2(540, 1260)}) {
    Screen::SetWindowSize(window);
    // The layout needs frames to follow the new window size before positions are read.
    Step(2);
    const Rect view = Camera::View();
    // The margin is 20 canvas units, converted to world units because WorldRect and the view are
    // measured in those.
    const float margin = 20 * Camera::CanvasScale();
    for (const Node* pill : pills) {
      EXPECT_GT(pill->WorldRect().min.x, view.min.x + margin) << pill->Path() << " at " << window.x << "x" << window.y;
      EXPECT_LT(pill->WorldRect().max.x, view.max.x - margin) << pill->Path() << " at " << window.x << "x" << window.y;
    }
  }
}

TEST_F(HomeTest, ARatingIsAskedAtItsFirstLevelAndThenOnceInTen) {
  GoHome();
  Tuning().rateConfig = {.isActive = true, .levelStartShow = 12, .levelMaxShow = 31};
  std::vector<int> asked;
  for (int passed = 1; passed < 50; ++passed) {
    // The current level is the one after the last passed, so passing 12 means standing at 13.
    UseProfile::SetCurrentLevel(passed + 1);
    if (HomeController::IsShowRate()) asked.push_back(passed);
    // The first call remembers that it asked, so a second call at the same level must refuse.
    EXPECT_FALSE(HomeController::IsShowRate());
  }
  // 11 comes before the start at 12, 21 and 31 follow in steps of ten, and 41 lies beyond the
  // maximum of 31.
  EXPECT_THAT(asked, testing::ElementsAre(12, 21, 31));
}

TEST_F(HomeTest, AChestWithoutARequirementIsInactiveAndOneSeenFullWaitsForATap) {
  GoHome();
  Tuning().levelChestConfig.unlockLevel = Tuning().starChestConfig.unlockLevel = 1;
  // A spacing of 0 gives no number of levels to fill the chest, so it must count as absent and not
  // as always full.
  Tuning().levelChestConfig.levelSpacing = 0;
  LevelChestController::SetCurrentLevelChest(3);
  StartChestController::SetCurrentStar(20);
  // The remembered stars equal the current ones, so the player has already seen this chest full;
  // it must not open by itself during the three seconds below.
  StartChestController::SetRememberCurrentStar(20);
  GoHome();
  EXPECT_FALSE(LevelChestController::IsHasChest());
  const int coins = UseProfile::Coin();
  Play("wait 3\nexpect hidden LevelChest/chestBtn\nexpect hidden OpenChestBox\ntap StarChest/chestBtn");
  Play("expect visible OpenChestBox\nexpect pref current_start_chest 2");
  // Nothing has been claimed yet: the reward is stored when the chest opens, not when the popup
  // closes.
  EXPECT_GT(UseProfile::Coin(), coins);
}

}  // namespace
}  // namespace pelmora
