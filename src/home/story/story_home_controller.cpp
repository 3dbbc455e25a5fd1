/*
 * Brings the story into the home screen and passes its requests on to the rest of that screen.
 * Init raises a cover and starts the load; success sets up the view, the conversation and the
 * tutorials, and failure hides the story's widgets. Hammers won since the last visit are then
 * queued as a claim. The static methods at the end give the story's parts one way to the icons,
 * the pages and the click blocker.
 */
#include "home/story/story_home_controller.h"

#include "engine/graphics/image.h"
#include "engine/notices/event_bus.h"
#include "foundation/audio/music_manager.h"
#include "foundation/util/event_id.h"
#include "home/home_controller.h"
#include "home/home_icon_controller.h"
#include "home/pages/home_page.h"
#include "home/pages/page_controller.h"
#include "home/story/conversion_story_view.h"
#include "home/story/data_user_story.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_view.h"
#include "home/story/tutorials/tutorial_story_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kCoverFadeTime = 0.1f;

void RememberHammers() { DataUserStory::SetRememberCurrentHammer(DataUserStory::CurrentHammer()); }

}  // namespace

void StoryHomeController::Init(const Action& actionInitSuccess, const Action& actionOnFail) {
  ui.panelInitStoryObj->SetActive(true);
  ui.panelInitStoryInStartLoading->SetActive(ThisRun().isFirstLoadStory);
  ui.panelInitStoryInGamePlay->SetActive(!ThisRun().isFirstLoadStory);

  const auto onSuccess = [this, actionInitSuccess] {
    OnStoryLoaded();
    actionInitSuccess();
  };
  const auto onFail = [this, actionOnFail] {
    LiftCover();
    ui.view->Hide();
    actionOnFail();
  };
  StoryController::Get().InitCurrentStory(
      {.onSuccess = {this, onSuccess}, .onFail = {this, onFail}, .autoLoadOnFail = true});
}

void StoryHomeController::OnStoryLoaded() {
  // The view comes before the claim check, because its Init puts the remembered hammer count on
  // the counter from which the claim starts. The flag comes last, and InitState does nothing until
  // it is set.
  LiftCover();
  ui.view->Init();
  ui.conversionStoryView->Init();
  CheckClaimHammer();
  ui.tutorialStoryController->Init();
  isLoadStorySuccess = true;
}

void StoryHomeController::LiftCover() {
  const Action hide{this, [this] { ui.panelInitStoryObj->SetActive(false); }};
  // Reads the flag and clears it in one step. It belongs to the run, not to this component, so a
  // home screen opened later takes the fading branch.
  if (std::exchange(ThisRun().isFirstLoadStory, false)) {
    hide();
  } else {
    ui.panelInitStoryInGamePlay->Tween().Fade(0, kCoverFadeTime).Then(hide);
  }
}

void StoryHomeController::InitState() const {
  if (isLoadStorySuccess) ui.tutorialStoryController->StartTut();
}

void StoryHomeController::OnDestroy() {
  // StoryController belongs to the root and outlives this scene, so a load still under way has to
  // be stopped here.
  if (GameController::Instance()) StoryController::Get().StopCroutineLoadStory();
}

void StoryHomeController::CheckClaimHammer() {
  if (DataUserStory::RememberCurrentHammer() == DataUserStory::CurrentHammer()) return;
  HomeController::Queue().Enqueue(
      {{this, &StoryHomeController::ClaimHammer}, SuggetPopupHomeController::PriovitySugget::LegendaryShow});
}

void StoryHomeController::ClaimHammer() {
  // The view compares the remembered count with the held one, so this call must come before the
  // count is remembered below; the other way round, nothing would fly. Remembering at once keeps
  // the same hammers from being claimed again if the player leaves in mid-flight, and doing it
  // again on arrival takes in any change made meanwhile.
  ui.view->ShowClaimHammer({this, [] {
                              RememberHammers();
                              EventBus::Post(EventID::CLOSE_POPUP);
                            }});
  RememberHammers();
}

void StoryHomeController::OnCompleteStory() const { ui.view->OnCompleteStory(); }

void StoryHomeController::PlayClipBuildElement() { MusicManager::PlayOneShot("build", buildElementAudioSource); }
void StoryHomeController::PlayClipBuildElementDone() {
  MusicManager::PlayOneShot("build_done", buildElementAudioSource);
}
void StoryHomeController::PlayClipRewardProgess() { MusicManager::PlayOneShot("reward", rewardProgessSource); }

void StoryHomeController::SetClickBlocker(bool isOn) { HomeController::Queue().panelClearClick->SetActive(isOn); }

void StoryHomeController::SetHomeIconsShown(bool isShown) {
  const HomeIconController& icons = *HomeController::Instance()->homeIconController;
  isShown ? icons.MoveInAllIcons() : icons.MoveOutAllIcons();
}

void StoryHomeController::LockScrollPage(bool isLock) {
  HomeController::Instance()->pageController->LockScrollPage(isLock);
}
void StoryHomeController::PlayLevel() { HomePage::Get().OnClickPlay(); }
void StoryHomeController::SuggestPlayLevel() { HomePage::Get().SuggetClickPlayLevel(); }

}  // namespace pelmora
