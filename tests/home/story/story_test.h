#pragma once

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "home/story/data_user_story.h"
#include "home/story/elements/story_element.h"
#include "home/story/story_base.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"
#include "support/game_test.h"

namespace pelmora {

// The home screen, for a player who has had the tutorials.
class StoryTest : public GameTest {
 protected:
  void SetUp() override {
    for (const char* step : {"tut_play_story", "tut_build_element_story", "tut_build_element_not_enough_story"}) {
      Prefs::SetInt(std::string("IS_DONE_TUT") + step, 1);
    }
  }

  static void GiveHammers(int count) {
    DataUserStory::SetCurrentHammer(count);
    DataUserStory::SetRememberCurrentHammer(count);
  }

  void GoHome() {
    if (!std::exchange(isStarted, true)) Play("start\nuntil scene GamePlay");
    Scenes::Load("HomeScene");
    Pass(0.1);
    Play("until hidden panelInitStoryObj\nwait 0.3");
  }

  // Goes home with the build panel open on a fresh story, its opening conversation already had.
  void OpenStory(int index, int hammers) {
    DataUserStory::SetCurrentStory(index);
    DataUserStory::SetIsConversionStartStory(true);
    GiveHammers(hammers);
    GoHome();
    Play("tap openStoryBtn\nwait 0.5");
  }

  static StoryElement& Element(std::string_view name) {
    return *StoryController::CurrentStory()->GetNode().Find(name)->Get<StoryElement>();
  }

  // Taps the element's button, waits for the build to end and skips what the bird says about it.
  void Build(const std::string& name) {
    Play("tap build_" + name + "/buildBtn\nuntil hidden StoryPanel/panelInteract");
    if (!Element(name).Data().conversations.empty()) Play("tap ConversionStoryView/skipBtn");
  }

 private:
  bool isStarted = false;
};

}  // namespace pelmora
