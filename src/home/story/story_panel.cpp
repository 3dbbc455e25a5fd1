/*
 * Opens and closes the story panel, and keeps a row of reward marks with one for each element of
 * the story. Opening moves the panel's node under another parent and fades it in; closing puts it
 * back where Init found it and fades it out. The marks are rebuilt when a new story starts and
 * brought up to date after each build.
 */
#include "home/story/story_panel.h"

#include "engine/graphics/canvas_group.h"
#include "engine/notices/event_bus.h"
#include "engine/ui/button.h"
#include "foundation/util/event_id.h"
#include "home/story/conversion_story_view.h"
#include "home/story/hammer_top_ui.h"
#include "home/story/popups/map_story_box.h"
#include "home/story/reward_story_element.h"
#include "home/story/story_base.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_home_view.h"
#include "home/story/story_view.h"
#include "home/story/tutorials/tutorial_story_controller.h"

namespace pelmora {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kButtonsFadeTime = 0.2f;

void FadeButtons(CanvasGroup& buttons, bool isActive) {
  // Taps change at once, while the fade takes 0.2 seconds; an earlier fade is ended first so that
  // the two don't pull against each other.
  buttons.SetBlocksTaps(isActive);
  buttons.KillTweens();
  buttons.Tween().Fade(isActive ? 1 : 0, kButtonsFadeTime);
}

}  // namespace

StoryPanel& StoryPanel::Get() { return StoryHomeController::Get().View().Panel(); }

void StoryPanel::Init() {
  ui.hammerTopUI->Init();
  ui.backHomeBtn->clicked.Listen({this, &StoryPanel::OnClickBackHome});
  ui.storyMapBtn->clicked.Listen({this, &StoryPanel::OnClickStoryMap});
  InitRewards();
  SetActivePanelInteract(false);
  EventBus::Listen(EventID::ON_NEW_STORY, {this, &StoryPanel::ReloadRewardProgess});
  // The place to return to has to be noted before OpenPanel first moves the node.
  parentDeActive = GetNode().Parent();
  remeberIndexDeActive = GetNode().SiblingIndex();
}

void StoryPanel::InitRewards() {
  if (!StoryController::PlayableStory()) return;
  const DataUserStory::ProgessDataSync progress = DataUserStory::ProgessData();
  const int total = progress.GetTotalElement();
  for (int i = 0; i < total; ++i) {
    RewardStoryElement& mark = MakeProgressMark(*ui.contentReward, i, total);
    // With 5 elements and 2 built, marks 0 and 1 start as done and mark 4 is the last.
    mark.Init(i, i < progress.GetNumElementDone(), i == total - 1);
    lstRewards.emplace_back(mark);
  }
}

void StoryPanel::ReloadRewardProgess() {
  ui.contentReward->DestroyChildren();
  // The list must be emptied along with the nodes, or it would still hold the destroyed marks
  // ahead of the new ones.
  lstRewards.clear();
  InitRewards();
}

void StoryPanel::OnElementBuildDone() const {
  const int built = DataUserStory::ProgessData().GetNumElementDone();
  // Tells every built mark, not just the newest. The second bound matters when there are fewer
  // marks than built elements.
  for (int i = 0; i < built && i < std::ssize(lstRewards); ++i) lstRewards[i]->OnElementBuildDone();
  SetActivePanelInteract(false);
}

void StoryPanel::OpenPanel() {
  ui.hammerTopUI->UpdateValue(false);
  // Also ends a closing fade still under way, whose last step would turn the panel's taps off
  // after it had opened.
  ui.canvasGroup->KillTweens();
  ui.canvasGroup->Tween().Fade(1, kFadeTime).Then({this, &StoryPanel::OnOpened});
  GetNode().SetParent(ui.parentActive.Get(), false);
  StoryHomeController::SetHomeIconsShown(false);
  StoryHomeController::LockScrollPage(true);
  SetActivePanelInteract(false);
}

void StoryPanel::OnOpened() {
  ui.canvasGroup->SetBlocksTaps(true);
  // The opening conversation is shown once; the flag then keeps it from coming back at the next
  // opening.
  if (!DataUserStory::IsConversionStartStory()) {
    StoryHomeController::Get().Conversation().Show(StoryController::CurrentStory()->Content().conversionsStart, false);
    DataUserStory::SetIsConversionStartStory(true);
  }
  StoryHomeController::Get().Tutorials().SetAsLastSiblingHandTut();
}

void StoryPanel::OnClickBackHome() {
  ui.canvasGroup->KillTweens();
  ui.canvasGroup->Tween().Fade(0, kFadeTime).Then({this, [this] { ui.canvasGroup->SetBlocksTaps(false); }});
  GetNode().SetParent(parentDeActive.Get(), false);
  // The index counts among the parent's children, so it is set after the move.
  GetNode().SetSiblingIndex(remeberIndexDeActive);
  StoryHomeController::SetHomeIconsShown(true);
  StoryHomeController::LockScrollPage(false);
  StoryHomeController::Get().View().CheckNotiCanBuild();
  SetActivePanelInteract(true);
}

void StoryPanel::OnClickStoryMap() { MapStoryBox::Setup().Show(); }

void StoryPanel::SetActiveBuildBtns(bool isActive) const { FadeButtons(*ui.buildBtnsParentCG, isActive); }
// The tutorial's buttons have a group of their own, so either group can be shown while the other
// is hidden.
void StoryPanel::SetActiveBuildBtnsTut(bool isActive) const { FadeButtons(*ui.buildBtnsTutParentCG, isActive); }

}  // namespace pelmora
