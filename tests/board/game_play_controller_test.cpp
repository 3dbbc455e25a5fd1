/*
 * Drives the play scene as a player would and checks what surrounds the board: level files that
 * must be refused, the rating prompt, pauses and popups, the goals, the debug panel and the
 * timer's bar. Levels go in as file text or as built data, scripted commands then tap, wait and
 * expect, and the tests compare the state, the profile or positions on the HUD before and after.
 */
#include "birds/level.h"
#include "board/game_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/system/settings.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"
#include "shell/popups/confirm_box.h"
#include "shell/widgets/requirement_ui.h"
#include "support/board_test.h"
#include "support/json_leaves.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

using GamePlayTest = BoardTest;

TEST_F(GamePlayTest, ABrokenLevelFileIsNeverPlayed) {
  // Edits the typed level, so it can only reach values that its fields can hold. Wrong JSON types
  // need `spoilt`, which swaps a single leaf of the written text.
  const auto changed = [](auto change) {
    LevelDataConfigs level = Flat("AAA");
    change(level);
    return ToJsonText(level);
  };
  const Json whole = Json::Parse(ToJsonText(Flat("AAA"))).value();
  const auto spoilt = [&whole](const std::vector<JsonLeaf::Step>& steps, const Json& value) {
    return Replaced(whole, steps, value).Dump();
  };
  // The kinds of damage differ: no file at all, text cut short, missing members, a lone B that no
  // match could clear, numbers out of range, and leaves of the wrong type, such as 2.5 for a
  // count.
  const std::optional<std::string> files[] = {
      std::nullopt,
      "{\"listTilePosition\": [",
      "{}",
      ToJsonText(Flat("AAAB")),
      changed([](LevelDataConfigs& level) { level.listItemOnMap = 21; }),
      changed([](LevelDataConfigs& level) { level.listTilePosition[1].w = 20; }),
      changed([](LevelDataConfigs& level) { level.listTilePosition[1].z = 1e30f; }),
      changed([](LevelDataConfigs& level) { level.listTilePosition[1].z = -1; }),
      spoilt({"listTilePosition", size_t{1}, "x"}, "x"),
      spoilt({"listTilePosition", size_t{1}, "y"}, nullptr),
      spoilt({"listTilePosition", size_t{1}, "w"}, Json::Object()),
      spoilt({"listItemOnMap"}, 2.5),
      spoilt({"listItemOnMap"}, "3"),
      spoilt({"lvPos_9_16", "x"}, "x"),
      spoilt({"idHardMode"}, 1e12),
      // Cut by its closing brace, and made larger than any level by a member that names nothing.
      ToJsonText(Flat("AAA")).substr(0, ToJsonText(Flat("AAA")).size() - 1),
      spoilt({"notes"}, std::string(kMostLevelFileBytes, ' ')),
  };
  for (const std::optional<std::string>& file : files) {
    // The trace is cut to 200 characters because the last file is padded past the size limit.
    SCOPED_TRACE(file.value_or("no file").substr(0, 200));
    // A new capture for each file, so that the message for an earlier one cannot satisfy this
    // check.
    const LogCapture log;
    OpenFile(file);
    Play("wait 2\n expect state Loading\n expect visible ConfirmBox");
    EXPECT_TRUE(Board().ListItemTileDatas().empty());
    EXPECT_TRUE(log.Has(fmt::format("LevelsJson/Level{} cannot be played", kLevel)));
  }

  // The button needs a scene to lead to; an empty one does when none is registered yet.
  if (!Scenes::Exists(SceneName::HOME_SCENE)) Scenes::Register(SceneName::HOME_SCENE, [] {});
  // Leaving a level that could not be played must not cost a life.
  const int lives = UseProfile::Health();
  // Its one button says where it leads.
  Play("expect text ConfirmBox/yesBtn Home\n tap ConfirmBox/yesBtn\n until scene HomeScene");
  EXPECT_EQ(UseProfile::Health(), lives);
}

TEST_F(GamePlayTest, ARatingIsAskedForAfterLevelsFiveElevenTwentyOneAndThirtyOne) {
  std::vector<int> asked;
  for (int won = 1; won <= 60; ++won) {
    // A win has already moved the level on when the question is asked, so winning 5 is tested with
    // 6 as the current level.
    UseProfile::SetCurrentLevelPlay(won + 1);
    if (GamePlayController::IsShowRate()) asked.push_back(won);
  }
  EXPECT_THAT(asked, testing::ElementsAre(5, 11, 21, 31));

  UseProfile::SetCurrentLevelPlay(6);
  // Level 6 would ask, as the loop has shown, so the refusal here comes from this switch alone.
  UseProfile::SetCanShowRate(false);
  EXPECT_FALSE(GamePlayController::IsShowRate());
}

TEST_F(GamePlayTest, PauseIsIgnoredDuringTheDropAndThenStopsEveryClock) {
  OpenFile(ToJsonText(Flat("AAA")));
  // The first tap falls in the drop. Had it paused the game, the wait for Playing would not end.
  Play("tap pauseBtn\n until state Playing\n wait 1\n tap pauseBtn\n expect state Pause");
  const float timeLeft = Board().TimeLeft();
  const float birdTime = Level::Instance()->timePlayLevel;
  EXPECT_GT(birdTime, 1);
  Pass(2);
  // Exact equality is meant: a paused clock may not move at all.
  EXPECT_EQ(Board().TimeLeft(), timeLeft);
  EXPECT_EQ(Level::Instance()->timePlayLevel, birdTime);
}

TEST_F(GamePlayTest, PlayGoesOnPastAPopupAndOutOfTheCraneRow) {
  Open(Flat("ABCABCABC"));
  // The bar gets two As, a B and a C, and the revive lifts three of them into the crane row, from
  // where they have to be played again.
  Tap({0, 1, 2, 3});
  Pass(1);
  Board().Revive();
  Pass(1);
  Controller().PauseForPopup();
  ConfirmBox& box = ConfirmBox::Setup();
  box.AddMessageYesHasCloseBtn("An offer", "");
  // Play was paused before the box opened and resumes in this callback, so the `win` command has
  // to get the box closed before it can finish the board.
  box.OnCloseBox = {box, [] { Controller().ResumeAfterPopup(); }};
  Play("win");
  EXPECT_TRUE(Board().ExistingTiles().empty());
}

// A row as wide as the window can hold leaves height to spare on a tall one: that height goes above the board, so the
// board keeps its place over the bar, whatever the window's shape.
TEST_F(GamePlayTest, ABoardHeldBackByTheWidthSitsByTheBarOnATallWindow) {
  const auto heightUnderBoard = [] {
    // Window coordinates run downwards, so the height over the bottom edge is the window's height
    // less y.
    return Screen::WindowSize().y - Camera::WorldToWindow(Tile(0).GetNode().WorldPosition()).y;
  };
  Open(Flat("ABCABCABC"));
  const float onPhone = heightUnderBoard();
  Screen::SetWindowSize({540, 1260});
  Step(3);
  const float onTallPhone = heightUnderBoard();
  Screen::SetWindowSize({540, 960});
  Step(3);
  // Centred in its room, it would stand half the extra 300 pixels higher.
  EXPECT_NEAR(onTallPhone, onPhone, 15);
  // Back at the first size the board returns to its place, so resizing leaves no drift behind.
  EXPECT_NEAR(heightUnderBoard(), onPhone, 1);
}

TEST_F(GamePlayTest, AGoalMovesUpWhenTheOneBeforeItIsMet) {
  Open(Flat("AAA"));
  GameScene& hud = *Controller().gameScene;
  hud.SpawnRequirement(7, "icon/egg", 2);
  hud.SpawnRequirement(3, "icon/egg", 4);
  hud.StartRoutine(hud.ShowRequirement());
  Pass(3);
  const Vec2 firstPlace = hud.GetRequirementUI(7)->GetNode().WorldPosition();
  EXPECT_LT(Distance(firstPlace, hud.GetNode().Find("lstPosRequirements")->Child(0).WorldPosition()), 0.01f);

  // Goals are addressed by id, not by place: 7 is met and goes, and 3 slides from the second place
  // to the first.
  hud.GetRequirementUI(7)->CompleteRequire(7);
  Pass(3);
  EXPECT_LT(Distance(hud.GetRequirementUI(3)->GetNode().WorldPosition(), firstPlace), 0.01f);
  EXPECT_FALSE(hud.GetRequirementUI(5));
}

TEST_F(GamePlayTest, TheDebugPanelIsOnlyForDevelopers) {
  Open(Flat("AAA"));
  Play("key f1\n expect hidden cheat/panel");
  Settings::SetDeveloper(true);
  Open(Flat("AAA"));
  // The "x" is no digit and must be dropped, so the level typed is still 12.
  Play("expect hidden cheat/panel\n key f1\n tap cheat/level\n type 12\n type x\n tap coinsBtn");
  EXPECT_EQ(UseProfile::CurrentLevel(), 12);
  EXPECT_GT(UseProfile::Coin(), 10'000'000);
}

// The timer's bar drained by a fraction of a pixel every frame, so a level left alone was redrawn there every frame.
TEST_F(GamePlayTest, TheTimersBarChangesOnlyWhenAWholePixelOfItDoes) {
  constexpr int kFrames = 120;
  Play(
      "config sugget_buyer_config {}\n pref CURRENT_LEVEL int 2\n start\n until scene HomeScene\n level 24\n"
      "until state Playing\n wait 1");
  const Node& bar = *Controller().gameScene->GetNode().Find("timer")->Find("fill");
  const Image& fill = *bar.Get<Image>();
  // The bar's drawn length in window pixels. The absolute value keeps it positive if the bar is
  // mirrored by a negative scale.
  const float pixels = bar.Size().x * std::abs(bar.WorldScale().x) * Camera::PixelsPerUnit();
  const float first = fill.FillAmount();
  int changes = 0;
  float shown = first;
  for (int frame = 0; frame < kFrames; ++frame) {
    Step();
    // exchange stores this frame's amount and returns the last one, so each frame is compared with
    // the frame before it.
    changes += fill.FillAmount() != std::exchange(shown, fill.FillAmount()) ? 1 : 0;
  }
  const float drained = (first - fill.FillAmount()) * pixels;
  // A bar that stood still would meet the limit below without proving anything.
  EXPECT_GT(drained, 0);
  // If 3.4 pixels drained, at most 4 + 1 = 5 of the 120 frames may change the bar; an unrounded
  // bar would change in nearly all of them.
  EXPECT_LE(changes, std::ceil(drained) + 1);
  EXPECT_NEAR(std::round(fill.FillAmount() * pixels), fill.FillAmount() * pixels, 1e-3f);
}

}  // namespace
}  // namespace pelmora
