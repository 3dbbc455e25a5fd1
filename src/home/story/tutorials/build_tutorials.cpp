/*
 * Runs the tutorial steps that lead the player's hand to a build button. Each step looks up its
 * element by ID and skips itself if that element can no longer be built. The first build also
 * moves the button into the tutorial's own group while the others are hidden, whereas the costly
 * one only points.
 */
#include "home/story/tutorials/build_tutorials.h"

#include "engine/core/text.h"
#include "home/story/elements/build_story_button.h"
#include "home/story/elements/story_element.h"
#include "home/story/story_base.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_home_view.h"
#include "home/story/story_panel.h"
#include "home/story/tutorials/tutorial_story.h"

namespace pelmora {
namespace {

constexpr int kFirstBuild = 0;
constexpr int kCostlyBuild = 1;
// From a button's middle, in canvas units, so that the hand leaves the picture and the cost in sight.
constexpr Vec2 kHandOffset{72, -70};

// None unless it is still there to be built.
Ref<StoryElement> FindOpenElement(int id) {
  for (const Ref<StoryElement>& element : StoryController::CurrentStory()->GetElementsFirstCanBuild()) {
    if (element->Data().ID == id && element->BuildBtn() && !element->IsBuilt()) return element;
  }
  return nullptr;
}

void PointAt(Node& hand, const StoryElement& element) {
  // The world position comes first, because the offset is then added to the local position that
  // results from it.
  hand.SetWorldPosition(element.BuildBtn()->GetNode().WorldPosition());
  hand.SetPosition(hand.Position() + kHandOffset);
}

}  // namespace

// Both variants of the step share this name, so finishing either one counts for both.
bool TutorialBuildElementStory1::IsDone() { return IsStepDone(TUT_BUILD_ELEMENT_STORY); }

void TutorialBuildElementStory1::StartTut() {
  const Ref<StoryElement> element = FindOpenElement(kFirstBuild);
  if (!element) {
    Skip();
    return;
  }
  buildBtnInitCroutine.Stop();
  // The hiding below also affects this element's button until the routine moves it to the other
  // group.
  buildBtnInitCroutine = StartRoutine(SingleOut(element));
  StoryPanel::Get().SetActiveBuildBtns(false);
  Tutorials().ActiveHandTutBuildElement(true);
}

Routine TutorialBuildElementStory1::SingleOut(Ref<StoryElement> element) {
  co_await Until([element] { return element->IsShowDone(); });
  element->BuildBtn()->GetNode().SetParent(parentBtnBuildTut.Get());
  PointAt(Tutorials().Hand(), *element);
  // The button has just joined the hand's group, so the hand must be brought in front of it again.
  Tutorials().SetAsLastSiblingHandTut();
}

void TutorialBuildElementStory1::OnEndTut() {
  TutorialBase::OnEndTut();
  // A routine still waiting would otherwise move the button after the step has ended.
  buildBtnInitCroutine.Stop();
  Tutorials().ActiveHandTutBuildElement(false);
  // Whoever reaches this point has no more need of the step that leads to the story, so that one
  // is recorded too.
  MarkStepDone(TutorialStory::TUT_PLAY_STORY);
}

void TutorialBuildElementStory::OnEndTut() {
  TutorialBuildElementStory1::OnEndTut();
  StoryPanel::Get().SetActiveBuildBtns(true);
}

void TutorialBuildElementStoryNotEnough::StartTut() {
  const Ref<StoryElement> element = FindOpenElement(kCostlyBuild);
  if (!element) {
    Skip();
    return;
  }
  PointAt(Tutorials().Hand().SetActive(true), *element);
}

void TutorialBuildElementStoryNotEnough::OnEndTut() {
  TutorialBase::OnEndTut();
  Tutorials().ActiveHandTutBuildElement(false);
}

}  // namespace pelmora
