/*
 * Plays a conversation as a typewriter: a list of text keys is localised and typed out letter by
 * letter while two bars and a text panel slide in. Show keeps the lines and the callback, and
 * typing starts only once the text panel has arrived. Next steps through the lines by way of
 * currentIndexText, and both the last line and the skip button end in Close, which puts the view
 * away and runs the callback.
 */
#include "home/story/conversion_story_view.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "home/story/story_base.h"
#include "home/story/story_controller.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_home_view.h"
#include "home/story/story_panel.h"
#include "home/story/tutorials/build_tutorials.h"

namespace pelmora {
namespace {

constexpr float kFadeInTime = 0.15f;
constexpr float kFadeOutTime = 0.3f;
constexpr float kMoveInTime = 0.4f;
constexpr float kMoveOutTime = 0.5f;
constexpr float kLetterTime = 0.02f;

// Any running move is dropped first, so a slide-out cannot pull against this one. The handle is
// returned so that the caller can add an ease or a follow-up.
TweenHandle MoveIn(const ConversionStoryView::Slide& slide) {
  slide.node->KillTweens();
  return slide.node->SetPosition(slide.out).Tween().Move(slide.in, kMoveInTime);
}

void MoveOut(const ConversionStoryView::Slide& slide) {
  slide.node->KillTweens();
  slide.node->Tween().Move(slide.out, kMoveOutTime);
}

}  // namespace

void ConversionStoryView::Init() {
  ui.skipBtn->clicked.Listen({this, &ConversionStoryView::Close});
  ui.nextBtn->clicked.Listen({this, &ConversionStoryView::Next});
  ui.skipBtn->SetActive(false);
}

void ConversionStoryView::Show(std::vector<std::string> lines, bool isHappyBird, const Action& done) {
  if (lines.empty()) {
    done();
    return;
  }
  conversions = std::move(lines);
  actionConversionDone = done;
  currentIndexText = 0;
  ui.conversionTxt->SetText("");
  ui.skipBtn->SetActive(false);

  const StoryTemplate& story = StoryController::CurrentStory()->Content();
  ui.happyBirdObj->SetSprite(story.Picture(story.happyBird)).SetActive(isHappyBird);
  ui.poorBirdObj->SetSprite(story.Picture(story.poorBird)).SetActive(!isHappyBird);
  StoryPanel::Get().SetActiveBuildBtns(false);
  StoryPanel::Get().SetActiveBuildBtnsTut(false);

  SetActive(true);
  ui.conversionCG->SetBlocksTaps(true);
  // A fade-out left over from Close ends by deactivating the view, so it must be stopped before
  // fading in.
  ui.conversionCG->KillTweens();
  ui.conversionCG->Tween().Fade(1, kFadeInTime);
  MoveIn(ui.blackTopPanel);
  MoveIn(ui.blackBotPanel);
  MoveIn(ui.conversionPanel).Ease(Ease::OutBack).Then({this, [this] {
                                                         ui.skipBtn->SetActive(true);
                                                         StartTyping();
                                                       }});
}

void ConversionStoryView::StartTyping() {
  // Two routines must not write to the same label, so the former line stops first.
  runTextCroutine.Stop();
  runTextCroutine = StartRoutine(RunText(Localize(conversions.at(currentIndexText))));
}

Routine ConversionStoryView::RunText(std::string line) {
  PlaySound("talk");
  ui.conversionTxt->SetText("");
  const size_t length = Utf8Length(line);
  // Counts characters, not bytes, so an accented letter is not cut in half. A line of 50 letters
  // takes 50 * 0.02 = 1 second.
  for (size_t shown = 1; shown <= length; ++shown) {
    co_await Seconds(kLetterTime);
    ui.conversionTxt->SetText(Utf8Substr(line, 0, shown));
  }
}

void ConversionStoryView::Next() {
  // On the last line, this leaves the whole text standing while the panel slides away. With two
  // lines, the index goes 0, 1, then 2, which equals the size and closes the view.
  ui.conversionTxt->SetText(Localize(conversions.at(currentIndexText)));
  if (++currentIndexText == conversions.size()) {
    Close();
  } else {
    StartTyping();
  }
}

void ConversionStoryView::Close() {
  runTextCroutine.Stop();
  currentIndexText = 0;
  ui.conversionCG->SetBlocksTaps(false);
  ui.conversionCG->KillTweens();
  ui.conversionCG->Tween().Fade(0, kFadeOutTime).Then({this, [this] { SetActive(false); }});
  for (const Slide& slide : {ui.blackTopPanel, ui.blackBotPanel, ui.conversionPanel}) MoveOut(slide);

  // While the first build is being taught, its button is the only one.
  if (TutorialBuildElementStory::IsDone()) StoryPanel::Get().SetActiveBuildBtns(true);
  StoryPanel::Get().SetActiveBuildBtnsTut(true);
  // Runs as the fade-out begins, not when it ends, so the callback finds the view still active.
  actionConversionDone.RunOnce();
}

}  // namespace pelmora
