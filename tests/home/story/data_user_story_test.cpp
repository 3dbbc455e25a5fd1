/*
 * Checks the saved story progress and the rules a story template must meet. Progress is a list of
 * element records with a price and flags; the tests count what can be paid, ask for the notice
 * that sends the player home, and carry the whole state to JSON and back. The template cases need
 * no engine fixture, while those that read or write preferences run on GameTest.
 */
#include "home/story/data_user_story.h"

#include "engine/storage/prefs.h"
#include "home/story/story_controller.h"
#include "home/story/story_template.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using Progress = DataUserStory::ProgessDataSync;

DataUserStory::ProgessDataSyncModel Open(int id, int cost) {
  return {.id = id, .isCanBuild = true, .numHammerRequire = cost};
}

TEST(StoryProgress, TheBadgeCountsDifferentPricesThatCanBePaid) {
  // The fourth record is the cheapest but not open for building, so 2 hammers still buy nothing.
  // The two records at 3 count as one price, which gives 1 at 4 hammers and 2 at 5.
  const Progress progress{{Open(0, 3), Open(1, 3), Open(2, 5), {.id = 3, .numHammerRequire = 1}}};
  EXPECT_EQ(progress.CountAffordableCosts(2), 0);
  EXPECT_EQ(progress.CountAffordableCosts(4), 1);
  EXPECT_EQ(progress.CountAffordableCosts(5), 2);
}

using DataUserStoryTest = GameTest;

TEST_F(DataUserStoryTest, EachAffordableElementSendsThePlayerHomeOnce) {
  DataUserStory::SetProgessData({{Open(0, 3), Open(1, 5)}});
  // The order matters because asking marks what was announced: 3 announces the first element, 4
  // adds nothing, 5 announces the second, and 9 finds both already announced.
  for (const auto& [hammers, isSentHome] : {std::pair{2, false}, {3, true}, {4, false}, {5, true}, {9, false}}) {
    DataUserStory::SetCurrentHammer(hammers);
    EXPECT_EQ(StoryController::IsHasElementCanBuildNoti(), isSentHome) << hammers;
  }
}

TEST_F(DataUserStoryTest, TheCloudRecordCarriesEverySavedValue) {
  EXPECT_EQ(DataUserStory::GetData().currentHammerSync, 2);
  // Reading the data of a new player must not write progress as a side effect.
  EXPECT_FALSE(Prefs::Has("progess_build"));

  // Compared as text below, so the order of the fields and the absence of spaces are part of the
  // check.
  const std::string progress =
      R"({"dataProgessBuild":[{"wave":1,"id":4,"isCanBuild":true,"isBuildDone":false,"numHammerRequire":3,)"
      R"("isAutoBuild":false,"isSweeping":true,"isShowedNotiBuild":false}]})";
  const std::string record =
      R"({"progessDataSync":)" + progress +
      R"(,"currentStorySync":3,"currentHammerSync":7,"currentWaveSync":1,"isCanChangeWaveSync":false,)"
      R"("rememberCurrentHammerSync":5,"isNewStorySync":false,"isConversionStartStorySync":true})";
  DataUserStory::SetData(FromJsonText<DataUserStory>(record).value());
  EXPECT_EQ(Prefs::GetString("progess_build"), progress);
  EXPECT_EQ(Prefs::GetInt("current_num_hammer_story_"), 7);
  // The round trip has to give back the same record, so a field left out of either SetData or
  // GetData would show here.
  EXPECT_EQ(ToJsonText(DataUserStory::GetData()), record);
}

TEST(StoryTemplate, RefusesAStoryThatTheRulesCannotPlay) {
  // An empty answer means the story can be played. The list becomes the only wave, with index 0.
  const auto faultOf = [](bool isSweepWave, std::vector<StoryElementData> elements) {
    return StoryTemplate{.lstWaveStory = {{0, isSweepWave, std::move(elements)}}}.FindFault();
  };
  const StoryElementData sweep{.ID = 1, .isSweeping = true};
  EXPECT_EQ(faultOf(true, {{}, sweep}), "");
  // Here the sweep comes first, and the IDs no longer match the positions in the list.
  EXPECT_NE(faultOf(true, {sweep, {}}), "");
  EXPECT_NE(faultOf(true, {{.wave = 1}, sweep}), "");
  EXPECT_NE(faultOf(true, {{.hammerRequire = -1}, sweep}), "");
  EXPECT_NE(faultOf(true, {{.isSweeping = true}, sweep}), "");
  // The sweep and the wave's flag must agree, and the last case has no sweep at all.
  EXPECT_NE(faultOf(false, {{}, sweep}), "");
  EXPECT_NE(faultOf(false, {{}}), "");
}

}  // namespace
}  // namespace pelmora
