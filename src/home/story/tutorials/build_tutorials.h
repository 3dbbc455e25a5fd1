// The steps that point at build buttons.
#pragma once

#include "home/story/tutorials/tutorial_story_controller.h"

namespace pelmora {

class StoryElement;

// Leaves the first element's button as the only one. The others stay hidden when it ends.
class TutorialBuildElementStory1 : public StoryTutorialStep {
 public:
  static constexpr std::string_view TUT_BUILD_ELEMENT_STORY = "tut_build_element_story";

  explicit TutorialBuildElementStory1(Node& parentBtnBuildTut) : parentBtnBuildTut(parentBtnBuildTut) {}

  static bool IsDone();

  void SetNameTut() override { nameTut = TUT_BUILD_ELEMENT_STORY; }
  void StartTut() override;
  void OnEndTut() override;

 private:
  Routine SingleOut(Ref<StoryElement> element);

  Ref<Node> parentBtnBuildTut;
  RoutineHandle buildBtnInitCroutine;
};

// The same step, under the same name, which brings the other buttons back when it ends.
class TutorialBuildElementStory : public TutorialBuildElementStory1 {
 public:
  using TutorialBuildElementStory1::TutorialBuildElementStory1;

  void OnEndTut() override;
};

// Points at an element that costs more than is left, so that the player learns where hammers come from.
class TutorialBuildElementStoryNotEnough : public StoryTutorialStep {
 public:
  static constexpr std::string_view TUT_BUILD_ELEMENT_NOT_ENOUGH_STORY = "tut_build_element_not_enough_story";

  void SetNameTut() override { nameTut = TUT_BUILD_ELEMENT_NOT_ENOUGH_STORY; }
  void StartTut() override;
  void OnEndTut() override;
};

}  // namespace pelmora
