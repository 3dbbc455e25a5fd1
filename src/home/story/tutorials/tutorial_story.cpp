/*
 * Leads the player to tap the story button. After a short delay, LiftButton moves the button onto
 * a darkened layer of its own and notes where it came from; OnClickContinue uses those notes to
 * put it back and then asks for the next step. OnEndTut clears the layer away.
 */
#include "home/story/tutorials/tutorial_story.h"

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "home/pages/home_page.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"

namespace pelmora {
namespace {

constexpr float kDelay = 0.3f;
constexpr float kDarkness = 215 / 255.0f;
constexpr float kDarkenTime = 0.3f;
constexpr float kLightenTime = 0.15f;

}  // namespace

void TutorialStory::StartTut() {
  // Every refresh of the home page starts the current step again.
  if (std::exchange(isStarted, true)) return;
  if (StoryController::IsCurrentStoryFinish()) {
    // Nothing has been locked or lifted yet, so there is nothing to undo.
    Skip();
    return;
  }
  ui.panelInteract->SetActive(true);
  StoryHomeController::LockScrollPage(true);
  Routines::After(Seconds(kDelay), {this, &TutorialStory::LiftButton});
}

void TutorialStory::LiftButton() {
  Node& button = ui.playStoryBtn->GetNode();
  ui.playStoryBtn->clicked.Listen({this, &TutorialStory::OnClickContinue});
  // Noted before SetParent below, which would replace the values that OnClickContinue needs.
  rememberPlayStoryParent = button.Parent();
  rememberPlayStoryPosition = button.Position();
  rememberIndexPlayStory = button.SiblingIndex();

  HomePage::Get().GiveWayToTutorialHand();
  ui.parentTut->SetActive(true).BringToFront();
  ui.panelBlack->SetAlpha(0);
  ui.panelBlack->Tween().Fade(kDarkness, kDarkenTime);
  button.SetParent(ui.parentTut.Get());
  ui.tutObj->SetWorldPosition(button.WorldPosition()).BringToFront();
  ui.panelInteract->SetActive(false);
}

void TutorialStory::OnClickContinue() {
  ui.playStoryBtn->clicked.Forget(this);
  StoryHomeController::LockScrollPage(false);
  Node& button = ui.playStoryBtn->GetNode();
  button.SetParent(rememberPlayStoryParent.Get());
  // The index counts among the parent's children, so the parent has to be restored first.
  button.SetPosition(rememberPlayStoryPosition).SetSiblingIndex(rememberIndexPlayStory);
  Tutorials().NextTut();
}

void TutorialStory::OnEndTut() {
  TutorialBase::OnEndTut();
  ui.tutObj->SetActive(false);
  // A tap may come within the 0.3 seconds of darkening, and two fades must not drive the same
  // alpha.
  ui.panelBlack->KillTweens();
  ui.panelBlack->Tween().Fade(0, kLightenTime).Then({this, [this] { ui.parentTut->SetActive(false); }});
  StoryHomeController::SuggestPlayLevel();
}

}  // namespace pelmora
