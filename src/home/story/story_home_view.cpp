/*
 * Shows the hammers held, the story's progress and the buttons that lead to the panel and the map.
 * UpdateUI reads all of it afresh from the saved data, at Init and on the three story events. The
 * end of a story is a chain: OnCompleteStory opens a box, its closing calls ShowChest, and the
 * chest's closing starts LeadToMap. The click blocker goes on at the first step and comes off at
 * the last.
 */
#include "home/story/story_home_view.h"

#include "engine/core/text.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "engine/notices/event_bus.h"
#include "engine/system/settings.h"
#include "engine/ui/button.h"
#include "foundation/util/event_id.h"
#include "home/home_controller.h"
#include "home/home_scene.h"
#include "home/pages/page_controller.h"
#include "home/story/map_story_page.h"
#include "home/story/popups/complete_story_box.h"
#include "home/story/popups/earn_more_hammer_box.h"
#include "home/story/popups/map_story_box.h"
#include "home/story/story_base.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_panel.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/rewards/v_popup_reward_chest.h"

namespace pelmora {
namespace {

constexpr float kPauseBeforeMap = 0.5f;
constexpr Vec2 kClaimStart{0, 5};
constexpr float kClaimScale = 0.75f;

}  // namespace

void StoryHomeView::Init() {
  ui.openStoryBtn->clicked.Listen({this, &StoryHomeView::OpenStoryPanel});
  ui.openNewStoryBtn->clicked.Listen({this, &StoryHomeView::OnClickOpenNewStory});
  ui.addHammerBtn->clicked.Listen({this, &StoryHomeView::OnClickAddHammer});
  // Has to run before the counter is set below, since it writes the held count into the same
  // label. With 3 hammers remembered and 5 held, the label ends at 3 here and reaches 5 when the
  // flight lands.
  UpdateUI();
  // The hammers won since then are still to fly in.
  ui.numHammerTxt->SetText(std::to_string(DataUserStory::RememberCurrentHammer()));
  for (const EventID id : {EventID::ON_ELEMENT_STORY_BUILD_DONE, EventID::ON_NEW_STORY, EventID::ON_FINISH_STORY}) {
    EventBus::Listen(id, {this, &StoryHomeView::UpdateUI});
  }
  ui.storyPanel->Init();
}

void StoryHomeView::Hide() const {
  ui.hammerCounter->SetActive(false);
  ui.storyBtnParents->SetActive(false);
}

void StoryHomeView::UpdateUI() const {
  ui.numHammerTxt->SetText(std::to_string(DataUserStory::CurrentHammer()));
  if (!StoryController::PlayableStory()) {
    ui.storyBtnParents->SetActive(false);
    return;
  }
  const DataUserStory::ProgessDataSync progress = DataUserStory::ProgessData();
  const int built = progress.GetNumElementDone();
  const int total = progress.GetTotalElement();
  // The cast keeps the fraction, so 3 of 12 fills 0.25. An empty record divides by 1 and fills 0.
  ui.progessImg->SetFillAmount(static_cast<float>(built) / std::max(total, 1));
  ui.progessTxt->SetText(Format("{0}/{1}", built, total));

  const bool isFinished = progress.IsFinishStory();
  // With 4 stories, indexes 0 to 2 have a next one and index 3 has none. The buttons vanish
  // altogether once the last story is finished.
  const bool hasNext = DataUserStory::CurrentStory() < StoryController::Get().GetTotalStory() - 1;
  ui.openStoryBtn->SetActive(!isFinished);
  ui.openNewStoryBtn->SetActive(isFinished);
  ui.storyBtnParents->SetActive(hasNext || !isFinished);
  CheckNotiCanBuild();
}

void StoryHomeView::CheckNotiCanBuild() const {
  const Ref<StoryBase> story = StoryController::CurrentStory();
  const int count = story ? story->IsHasElementCanBuild(DataUserStory::CurrentHammer()) : 0;
  ui.numCanBuildTxt->SetText(std::to_string(count));
  SetActiveNoti(count > 0);
}

void StoryHomeView::ShowClaimHammer(const Action& onShowDone) {
  const int remembered = DataUserStory::RememberCurrentHammer();
  const int held = DataUserStory::CurrentHammer();
  // Equal counts skip the flight but still call back, so the caller can finish in both cases.
  remembered == held ? onShowDone() : ShowHammerAdd(remembered, held, onShowDone);
}

void StoryHomeView::ShowHammerAdd(int remeberHammer, int currentHammer, const Action& onShowDone) {
  const auto arrive = [this, onShowDone] {
    // Reads the count again instead of using `currentHammer`, which may be out of date by the time
    // the flight lands.
    ui.numHammerTxt->SetText(std::to_string(DataUserStory::CurrentHammer()));
    CheckNotiCanBuild();
    onShowDone();
  };
  ItemFXView& hammers = HomeController::Instance()->homeScene->itemViewHome->GetItemFXNoPooling();
  hammers.GetNode().SetParent(ui.parentUIHome.Get());
  hammers.GetNode().SetWorldPosition(kClaimStart);
  // The amount is the size of the change, so going from 3 to 5 shows 2, and so does going from 5
  // to 3.
  hammers.Show(
      GiftType::HammerStory, std::abs(currentHammer - remeberHammer),
      {.actionCome = {this, arrive}, .destinationFollow = ui.iconHammerTop, .scale = kClaimScale, .isJump = true});
}

void StoryHomeView::OnFrame() {
  // Needs a story, because the opened panel reads the current story's content.
  if (Settings::IsDeveloper() && Input::WasKeyPressed("q") && StoryController::PlayableStory()) OpenStoryPanel();
}

void StoryHomeView::OpenStoryPanel() const { ui.storyPanel->OpenPanel(); }
void StoryHomeView::OnClickOpenNewStory() { MapStoryBox::Setup().Show(); }
void StoryHomeView::OnClickAddHammer() { EarnMoreHammerBox::Setup().Show(); }

void StoryHomeView::OnCompleteStory() {
  StoryHomeController::SetClickBlocker(true);
  CompleteStoryBox& box = CompleteStoryBox::Setup();
  box.Show();
  box.OnCloseBox = {this, &StoryHomeView::ShowChest};
  ui.parentBtnsBuild->DestroyChildren();
  // Makes UpdateUI run, which swaps the button for the panel with the one for a new story.
  EventBus::Post(EventID::ON_FINISH_STORY);
}

// The rewards were granted with the last build; this only shows them.
void StoryHomeView::ShowChest() {
  if (!IsRunning()) return;  // The popup closed because the scene is going.
  const auto& config = *CurrentSegment().storySegmentData.config;
  VPopupRewardChest& chest = VPopupRewardChest::Setup();
  chest.Show(TypeChest::StoryChest, StoryController::CurrentStory()->Content().rewardsStory, Reason::complete_story,
             config.is_video_x_reward, config.num_x_reward);
  chest.OnCloseBox = {this, [this] { StartRoutine(LeadToMap()); }};
}

Routine StoryHomeView::LeadToMap() {
  ui.openNewStoryBtn->SetActive(true);
  SetActiveNoti(false);
  ui.storyPanel->OnClickBackHome();
  // The cast is unchecked, so the HomeDecor page has to be a MapStoryPage.
  static_cast<MapStoryPage&>(HomeController::Instance()->pageController->GetPage(PageName::HomeDecor))
      .SetIsAnimCompleteStory(true);
  // The panel takes 0.3 seconds to fade out, so this pause of 0.5 lets it disappear before the map
  // opens.
  co_await Seconds(kPauseBeforeMap);
  StoryHomeController::LockScrollPage(false);
  // Ends the block that OnCompleteStory began; a new way out of this chain would have to lift it
  // as well.
  StoryHomeController::SetClickBlocker(false);
  MapStoryBox::Setup(false, true).Show();
}

}  // namespace pelmora
