/*
 * Plays the home screen's building tutorials by script, once from empty preferences and once after
 * a build cut short by a scene reload.
 */
#include "home/story/story_test.h"

namespace pelmora {
namespace {

TEST_F(StoryTest, ANewPlayerIsLedThroughTheFirstStoryIntoTheSecond) {
  Prefs::DeleteAll();
  DataUserStory::SetCurrentHammer(3);
  GoHome();
  Play(R"(until text numHammerTxt 3
          include story/_first_build.play
          tap NotEnoughHammerBox/closeBtn)");
  GiveHammers(14);
  // The script must spend exactly the 14 hammers given, since none may be left.
  Play("include story/_finish_first_story.play");
  EXPECT_EQ(DataUserStory::CurrentHammer(), 0);
}

TEST_F(StoryTest, QuittingInTheFirstBuildLeavesTheOtherButtonsInReach) {
  Prefs::Delete("IS_DONE_TUTtut_build_element_story");
  OpenStory(0, 9);
  Element("cottage").OnClickBuild();
  GoHome();
  Play("expect pref IS_DONE_TUTtut_build_element_story 1\ntap openStoryBtn");
  Build("flowers");
  EXPECT_TRUE(Element("flowers").IsBuilt());
}

}  // namespace
}  // namespace pelmora
