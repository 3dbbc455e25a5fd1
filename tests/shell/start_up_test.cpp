/*
 * Starts the game under prepared conditions and checks what the start decides: the first scene,
 * the daily reset, the call home for a chest, the refusal to run with empty hooks and the pictures
 * of the loading screen. Profile, clock, services and segment settings are prepared before the
 * start command, because the start reads them. The parameterized suites run one test body over a
 * table of cases.
 */
#include "drive/stage.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "home/chests/level_chest_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/revive_box.h"
#include "shell/start_loading.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

struct FirstScene {
  const char* name;
  int level;
  const char* service;
  // What the segment asks for: 0 is home.
  int sceneType;
  const char* scene;
};

class FirstSceneTest : public GameTest, public testing::WithParamInterface<FirstScene> {};

TEST_P(FirstSceneTest, FollowsTheConnectionTheLevelAndTheSegment) {
  const FirstScene& start = GetParam();
  UseProfile::SetCurrentLevel(start.level);
  // A reference, so that the assignments below change the segment's own settings and not a copy.
  auto& config = CurrentSegment().coreGameData.config->loadGameConfig;
  // Both fields get 1 first, and then only the one that fits the level gets the case's value. A
  // start that read the wrong field would find 1 instead of 0 and would not go home.
  config = {.typeSenceFirstOnOpenGame = 1, .typeSenceFirstOnInstall = 1};
  (start.level < 2 ? config.typeSenceFirstOnInstall : config.typeSenceFirstOnOpenGame) = start.sceneType;
  Play(fmt::format("service {}\n start\n until scene {}", start.service, start.scene));
}

// Offline play goes to the level although the segment asks for home. When the settings do not
// arrive in time, a new player at level 1 gets the level and a returning one at level 4 gets home.
// A type that is neither 0 nor 1 also leads to the level.
INSTANTIATE_TEST_SUITE_P(StartUp, FirstSceneTest,
                         testing::Values(FirstScene{"Offline", 4, "network off", 0, "GamePlay"},
                                         FirstScene{"Fresh", 1, "config ok", 0, "HomeScene"},
                                         FirstScene{"FreshTimesOut", 1, "config silence", 0, "GamePlay"},
                                         FirstScene{"ReturningTimesOut", 4, "config silence", 0, "HomeScene"},
                                         FirstScene{"UnknownType", 4, "config ok", 2, "GamePlay"}),
                         [](const auto& info) { return info.param.name; });

class DailyResetTest : public GameTest, public testing::WithParamInterface<std::pair<int, bool>> {};

// The clock stands 30 seconds past midnight. An offset of -20 is 00:00:10 of the same day, -40 is
// 23:59:50 of the day before, and 90,000 is 25 hours ahead, so a last visit in the future counts
// as another day too.
TEST_P(DailyResetTest, RunsOnAnyOtherCalendarDay) {
  const auto [lastOnlineOffset, isNewDay] = GetParam();
  Play("clock 2027-03-03T00:00:30");
  UseProfile::SetLastTimeOnline(Clock::Now().AddSeconds(lastOnlineOffset));
  UseProfile::SetNumPlayedInDay(4);
  UseProfile::SetNumberLoseLevelInDay(2);
  UseProfile::SetTurnSuggetBuyItemVideo(GiftType::IceItem, 2);
  ReviveBox::SetCurrentTurnSuggetReviveVideo(2);
  Play("start\n wait 0.1");

  const int left = isNewDay ? 0 : 2;
  // The start itself counts as a play: 4 becomes 5 on the same day, and after a reset 0 becomes 1.
  EXPECT_EQ(UseProfile::NumPlayedInDay(), isNewDay ? 1 : 5);
  EXPECT_EQ(UseProfile::NumberLoseLevelInDay(), left);
  EXPECT_EQ(UseProfile::GetCurrentTurnSuggetBuyItemVideo(GiftType::IceItem), left);
  EXPECT_EQ(ReviveBox::CurrentTurnSuggetReviveVideo(), left);
}

INSTANTIATE_TEST_SUITE_P(StartUp, DailyResetTest,
                         testing::Values(std::pair(-20, false), std::pair(-40, true), std::pair(90'000, true)));

using HomeRewardTest = GameTest;

TEST_F(HomeRewardTest, AChestOneLevelShortOfItsSpacingCallsThePlayerHome) {
  Play("start\n until scene GamePlay");
  const int spacing = CurrentSegment().coreGameData.config->levelChestConfig.levelSpacing;
  // With a spacing of 10, say, a chest count of 8 gives no reward and 9 does, so the comparison is
  // with the spacing less one.
  LevelChestController::SetCurrentLevelChest(spacing - 2);
  EXPECT_FALSE(GameController::Instance()->CheckHomeIsHasReward());
  LevelChestController::SetCurrentLevelChest(spacing - 1);
  EXPECT_TRUE(GameController::Instance()->CheckHomeIsHasReward());
}

// Pairs the name under which a hook is reported with a function that empties that hook. The two
// must match, since the test looks for the name both in the list and in the error.
struct EmptyHook {
  const char* name;
  void (*empty)(GameController::Run& root);
};

class EmptyHookTest : public GameTest, public testing::WithParamInterface<EmptyHook> {};

// The composition root builds the root and fills its hooks in the frame that starts it, so the hook is emptied before
// a root of the same kind starts in the running game.
TEST_P(EmptyHookTest, StopsTheRootsStartAndIsNamed) {
  Play("start");
  // Nothing may be unfilled beforehand, or the check below could not tell which hook the case has
  // emptied.
  EXPECT_THAT(GameController::UnfilledHooks(), testing::IsEmpty());
  GetParam().empty(GameController::ThisRun());
  EXPECT_THAT(GameController::UnfilledHooks(), testing::ElementsAre(GetParam().name));

  Node::MakeRoot("AnotherRoot").Add<GameController>();
  std::string failure;
  try {
    // The new root starts in this frame, and its exception comes out of Play. If none is thrown,
    // the text stays empty and the check below fails.
    Play("frames 1");
  } catch (const std::exception& e) {
    failure = e.what();
  }
  EXPECT_THAT(failure, testing::HasSubstr(std::string("left the root's hooks empty: ") + GetParam().name));
}

// The loading screen's pictures are read while the window opens. Its first frame, the game's first picture, takes every
// one of them, so that none is held for nothing, and shows no other that it would have to wait for.
class LoadingPicturesTest : public GameTest {
 protected:
  LoadingPicturesTest() : GameTest([](drive::PlayerOptions& options) { options.drawsAsShown = true; }) {}
};

TEST_F(LoadingPicturesTest, TheFirstPictureTakesEachPictureReadAheadAndNeedsNoOther) {
  const std::span<const std::string_view> ahead = LoadingPictures();
  // This has to be asked before the start, because the first frame takes the pictures and the same
  // question then gives false.
  for (const std::string_view name : ahead) EXPECT_TRUE(Sprite::IsReadAhead(name)) << name;
  Play("start");
  for (const std::string_view name : ahead) EXPECT_FALSE(Sprite::IsReadAhead(name)) << name;

  const std::vector<Node*> screen = drive::FindNodes("StartLoading");
  // An assertion that ends the test, since front() on an empty list would be undefined.
  ASSERT_EQ(screen.size(), 1);
  for (const Ref<Image>& image : screen.front()->GetAllInChildren<Image>()) {
    const std::string name = image->GetSprite().Name();
    // A hidden image or one filled to 0 draws nothing, so it may name a picture that was not read
    // ahead. An image without a picture has an empty name and is passed over as well.
    const bool isShown = !drive::WhyHidden(image->GetNode()) && image->FillAmount() > 0;
    if (isShown && !name.empty()) EXPECT_THAT(ahead, testing::Contains(name)) << image->GetNode().Name();
  }
}

// The first and the last of each record, so that the list of names covers each whole.
INSTANTIATE_TEST_SUITE_P(
    StartUp, EmptyHookTest,
    testing::Values(
        EmptyHook{"above.start", [](GameController::Run& root) { root.above.start = nullptr; }},
        EmptyHook{"above.addRacePanel", [](GameController::Run& root) { root.above.addRacePanel = nullptr; }},
        EmptyHook{"level.pauseForPopup", [](GameController::Run& root) { root.level.pauseForPopup = nullptr; }},
        EmptyHook{"level.endLevel", [](GameController::Run& root) { root.level.endLevel = nullptr; }}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
      // "above.start" becomes "abovestart".
      std::string name = info.param.name;
      std::erase(name, '.');
      return name;
    });

}  // namespace
}  // namespace pelmora
