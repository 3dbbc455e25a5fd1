/*
 * Decides when the building hand is shown, and gives the story's steps their common rules for
 * being shown and skipped.
 */
#include "home/story/tutorials/tutorial_story_controller.h"

#include "home/home_controller.h"
#include "home/pages/home_page.h"
#include "home/story/data_user_story.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"

namespace pelmora {

void TutorialStoryController::ActiveHandTutBuildElement(bool isActive) const {
  // Asking is not enough: with isActive true and story 1 current, the hand is hidden.
  const bool isShown = isActive && DataUserStory::CurrentStory() == 0;
  const Ref<HomeController> home = HomeController::Instance();
  if (isShown && home && home->pageController) HomePage::Get().GiveWayToTutorialHand();
  handTutBuildElement->SetActive(isShown);
  SetAsLastSiblingHandTut();
}

bool TutorialStoryController::IsPointing() const {
  const Node* const layer = GetNode().Find("parentTut");
  // The layer is looked up by name on each call, and one that is absent counts as out of sight.
  return handTutBuildElement->IsActiveInTree() || (layer && layer->IsActiveInTree());
}

bool StoryTutorialStep::IsCanShowTut() { return TutorialBase::IsCanShowTut() && StoryController::PlayableStory(); }

TutorialStoryController& StoryTutorialStep::Tutorials() { return StoryHomeController::Instance()->Tutorials(); }

// A frame later, when the controller has taken this step for its current one.
void StoryTutorialStep::Skip() {
  Routines::After(NextFrame(), {this, [this] {
                                  // Asked again because the story may have stopped being playable
                                  // during that frame.
                                  if (IsCanShowTut()) Tutorials().NextTut();
                                }});
}

}  // namespace pelmora
