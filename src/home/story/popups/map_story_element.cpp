/*
 * Drives one card of the story map. InitState derives the card's look from the saved story number
 * and the flags the map passes in, and SetUpUI and ShowStory apply it. A story that has just been
 * finished first keeps its old picture, then ChangeStateUI swaps it and asks the map for a second
 * refresh, which opens the next card. A tap on the help button moves the player on to that story.
 */
#include "home/story/popups/map_story_element.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "home/story/data_user_story.h"
#include "home/story/popups/story_map.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_home_view.h"
#include "home/story/story_simple_data.h"
#include "platform/reachability/reachability.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kPause = 0.5f;
// The old picture shrinks away in 0.5 s while it fades for 0.6 s. The new one starts 0.05 s later
// and is fully visible at 0.6 s too, so both fades end together.
constexpr float kOldFadeTime = 0.6f;
constexpr float kOldShrinkTime = 0.5f;
constexpr float kNewLag = 0.05f;
constexpr float kNewFadeTime = 0.55f;
constexpr float kNewGrowTime = 0.4f;

}  // namespace

void MapStoryElement::Init(StoryMap& owner, int index) {
  map = owner;
  idStory = index;
  ui.helpBtn->clicked.Listen({this, &MapStoryElement::OnClickHelp});
}

// Picks one state for the card. Say story 3 is current and finished: without the animation card 3
// is passed and card 4 is next. With it, card 3 is just finished and card 4 stays locked until the
// refresh that follows the animation.
void MapStoryElement::InitState(bool isCurrentStoryFinish, bool isAnimCompleteStory, bool isCommingSoon) {
  // A card that Init has not yet tied to a map has no story number to show.
  if (!map) return;
  const int current = DataUserStory::CurrentStory();
  const bool isNext = idStory == current + 1 && isCurrentStoryFinish && !isAnimCompleteStory && !isCommingSoon;
  const bool isJustFinished = idStory == current && isCurrentStoryFinish && isAnimCompleteStory;
  const bool isPassed = idStory < current || (idStory == current && isCurrentStoryFinish && !isJustFinished);

  // Stories count from 0 and chapters from 1, so story 0 is shown as chapter 1.
  ui.chapterTxt->SetText(Localize("s_chapter", idStory + 1));
  ui.helpBtn->SetActive(isNext);
  ui.tutHelpObj->SetActive(isNext);
  ui.doneObj->SetActive(isPassed && !isCommingSoon);
  ui.lockObj->SetActive(idStory > current && !isNext && !isCommingSoon);
  ui.iconFakeStory->SetActive(false);
  ui.iconStory->SetActive(!isCommingSoon);
  ui.iconCommingSoon->SetActive(isCommingSoon);
  if (isCommingSoon) {
    ui.contentStoryTxt->SetText(Localize("s_comming_soon"));
    SetUpUI(ui.stateStoryLock);
    // The card for stories to come has an index one past the last story, so it must leave before
    // any lookup of story data.
    return;
  }

  ShowStory(isPassed);
  // A just finished card is not passed yet, so it starts in the current look and the routine
  // changes it from there.
  SetUpUI(isPassed ? ui.stateStoryPass : (idStory == current || isNext ? ui.stateStoryCurrent : ui.stateStoryLock));
  if (isJustFinished) {
    ui.contentStoryTxt->SetText(Localize(StoryController::Get().StoryAt(idStory).afterDescription));
    // Not a routine of this component: closing the map must not leave the home screen blocked.
    Routines::Start(this, ChangeStateUI());
  }
}

// Changes colours, backgrounds and greyness only; texts and marks are set by the callers.
void MapStoryElement::SetUpUI(const StateElementData& state) const {
  ui.bgImg->SetSprite(state.bgSpr);
  ui.titleImg->SetSprite(state.titleSpr);
  TextStyle chapter = ui.chapterTxt->Style();
  // One colour serves both the outline and the shadow of the chapter title.
  chapter.outlineColor = chapter.shadowColor = state.colorOutLineChapter;
  ui.chapterTxt->SetStyle(chapter);
  TextStyle content = ui.contentStoryTxt->Style();
  content.color = state.colorTextContent;
  ui.contentStoryTxt->SetStyle(content);
  ui.iconStory->SetGreyscale(state.isIconGrey);
  ui.iconCommingSoon->SetGreyscale(state.isIconGrey);
}

void MapStoryElement::ShowStory(bool isFinished) const {
  const StorySimpleData& story = StoryController::Get().StoryAt(idStory);
  ui.contentStoryTxt->SetText(Localize(isFinished ? story.afterDescription : story.beforeDescription));
  // ChangeStateUI leaves this picture faded out and at scale 0. Stopping its tweens and restoring
  // tint and scale makes it visible again, whatever state the animation left it in.
  ui.iconStory->GetNode().KillTweens();
  ui.iconStory->SetSprite(GetIconStory(isFinished)).SetTint(kWhite);
  ui.iconStory->GetNode().SetScale(1);
}

Sprite MapStoryElement::GetIconStory(bool isFinished) const {
  return StoryController::Get().StoryAt(idStory).CardImage(isFinished);
}

Routine MapStoryElement::ChangeStateUI() {
  // Taps stay blocked until the switch is over, so the player cannot act on a card that is halfway
  // between two looks.
  StoryHomeController::SetClickBlocker(true);
  co_await Seconds(kPause);
  PlaySound("unlock");
  SetUpUI(ui.stateStoryPass);
  ui.iconStory->Tween().Fade(0, kOldFadeTime);
  ui.iconStory->Tween().Scale(0, kOldShrinkTime);
  // The finished picture starts transparent and at scale 0, so nothing flashes up before its
  // delayed tweens begin.
  ui.iconFakeStory->SetSprite(GetIconStory(true)).SetAlpha(0);
  ui.iconFakeStory->GetNode().SetActive(true).SetScale(0);
  ui.iconFakeStory->Tween().Fade(1, kNewFadeTime).Delay(kNewLag);
  ui.iconFakeStory->Tween().Scale(1, kNewGrowTime).Delay(kNewLag);
  // 0.05 + 0.55 = 0.6 s, which also covers the fade of the old picture.
  co_await Seconds(kNewLag + kNewFadeTime);
  ShowStory(true);
  ui.doneObj->SetActive(true);
  co_await Seconds(kPause);
  StoryHomeController::SetClickBlocker(false);
  // The map cleared its animation flag in the first refresh, so this one counts the story as
  // passed, offers the next card and glides to it.
  map->ReInitStateElement();
}

void MapStoryElement::OnClickHelp() {
  if (!Reachability::Get().IsReachable()) {
    GameController::ThisRun().moneyEffectController->SpawnEffectText_FlyUp(ui.helpBtn->GetNode().WorldPosition(),
                                                                           Localize("s_no_internet"));
    return;
  }
  // The map is told and the story panel opened only from this callback, not straight after the
  // tap.
  StoryController::Get().NextStory({this, [this] {
                                      map->onStoryStarted();
                                      StoryHomeController::Instance()->View().OpenStoryPanel();
                                      // With all flags false the card cannot count as next, so its
                                      // help button and pointing hand go away.
                                      InitState(false, false, false);
                                    }});
}

}  // namespace pelmora
