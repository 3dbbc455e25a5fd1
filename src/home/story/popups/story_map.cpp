/*
 * Builds the list of story cards and keeps it up to date. Init must run first, since Refresh picks
 * a card from the list it fills. Each refresh hands the same two facts to all cards, whether the
 * current story is finished and whether to animate that, and then scrolls to the card that
 * matters.
 */
#include "home/story/popups/story_map.h"

#include "engine/ui/scroll_view.h"
#include "home/story/data_user_story.h"
#include "home/story/popups/map_story_element.h"
#include "home/story/story_controller.h"

namespace pelmora {
namespace {

constexpr float kJumpTime = 0.03f;
constexpr float kGlideTime = 0.3f;

}  // namespace

void StoryMap::Init() {
  // One card more than there are stories; the extra one at the end announces those to come.
  const int count = StoryController::Get().GetTotalStory() + 1;
  for (int index = 0; index < count; ++index) {
    elementsMapStory.emplace_back(MakeStoryCard(scroll->Content(), index, count))->Init(*this, index);
  }
}

void StoryMap::InitState() { Refresh(kJumpTime); }
void StoryMap::ReInitStateElement() { Refresh(kGlideTime); }

void StoryMap::Refresh(float scrollTime) {
  const bool isFinished = StoryController::IsCurrentStoryFinish();
  // Read and cleared in one step, so the animation plays for one refresh only.
  const bool isAnimated = std::exchange(isAnimCompleteStory, false);
  for (const Ref<MapStoryElement>& card : elementsMapStory) {
    card->InitState(isFinished, isAnimated, card == elementsMapStory.back());
  }

  // With story 4 finished the view goes to card 5, but while the switch is animated it stays on
  // card 4. After the last story the extra card is the target.
  const int wanted = DataUserStory::CurrentStory() + (isFinished && !isAnimated ? 1 : 0);
  const Ref<MapStoryElement> card = elementsMapStory[std::clamp(wanted, 0, StoryController::Get().GetTotalStory())];
  // A scroll still waiting from an earlier refresh would otherwise pull the list to an outdated
  // card.
  moveScrollToCurrentStoryCroutine.Stop();
  moveScrollToCurrentStoryCroutine =
      Routines::After(Seconds(kJumpTime), {this, [=, this] { scroll->ScrollToChild(card->GetNode(), scrollTime); }});
}

}  // namespace pelmora
