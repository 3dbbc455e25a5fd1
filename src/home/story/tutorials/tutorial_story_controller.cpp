#include "home/story/tutorials/tutorial_story_controller.h"

#include "home/story/data_user_story.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"

namespace pelmora {

void TutorialStoryController::ActiveHandTutBuildElement(bool isActive) const {
  handTutBuildElement->SetActive(isActive && DataUserStory::CurrentStory() == 0);
  SetAsLastSiblingHandTut();
}

bool StoryTutorialStep::IsCanShowTut() { return TutorialBase::IsCanShowTut() && StoryController::PlayableStory(); }

TutorialStoryController& StoryTutorialStep::Tutorials() { return StoryHomeController::Instance()->Tutorials(); }

// A frame later, when the controller has taken this step for its current one.
void StoryTutorialStep::Skip() {
  Routines::After(NextFrame(), {this, [this] {
                                  if (IsCanShowTut()) Tutorials().NextTut();
                                }});
}

}  // namespace pelmora
