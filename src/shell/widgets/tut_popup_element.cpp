/*
 * Hides, shows and ends one element of a tutorial page by fading one of its three lists, with a
 * change of scale on its own node beside the fade. Both `PlayShow` and `PlayEnd` set their
 * starting values first, so either can begin from whatever state the last animation left.
 */
#include "shell/widgets/tut_popup_element.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"

namespace pelmora {
namespace {

constexpr float kScaleTime = 0.5f;

void Hold(CanvasGroup& group, float alpha) {
  // A fade still running would write over the alpha set here.
  group.KillTweens();
  group.SetAlpha(alpha);
}

void Hold(Graphic& graphic, float alpha) {
  graphic.KillTweens();
  graphic.SetTint(kWhite.WithAlpha(alpha));
}

void HoldAll(const auto& list, float alpha) {
  for (const auto& entry : list) {
    if (entry) Hold(*entry, alpha);
  }
}

// Gives the last of the fades.
TweenHandle FadeAll(const auto& list, float from, float to, float seconds) {
  HoldAll(list, from);
  TweenHandle last;
  for (const auto& entry : list) last = entry->Tween().Fade(to, seconds);
  return last;
}

}  // namespace

void TutPopupElement::Init(bool scales) {
  isScale = scales;
  InitState();
}

void TutPopupElement::InitState() {
  HoldAll(ui.canvasGroup, 0);
  HoldAll(ui.imageBG, 0);
  HoldAll(ui.textContent, 0);
  if (!isScale) return;
  KillTweens();
  GetNode().SetScale(0);
}

void TutPopupElement::PlayShow(AnimObj animObj, float timeShow, const Action& actionDone) {
  Fade(animObj, 0, 1, timeShow).Then(actionDone);
  if (!isScale) return;
  KillTweens();
  GetNode().SetScale(0);
  // Growing takes 0.5 seconds whatever `timeShow` is. With a `timeShow` of 0.2, `actionDone` runs
  // while the element is still growing.
  Tween().Scale(1, kScaleTime).Ease(Ease::OutBack);
}

void TutPopupElement::PlayEnd(AnimObj animObj, float timeShow, const Action& actionDone) {
  KillTweens();
  GetNode().SetScale(1);
  Tween().Scale(0, kScaleTime).Ease(Ease::InBack);
  Fade(animObj, 1, 0, timeShow).Then(actionDone);
}

TweenHandle TutPopupElement::Fade(AnimObj animObj, float from, float to, float seconds) const {
  if (animObj == AnimObj::CanvasGroup) return FadeAll(ui.canvasGroup, from, to, seconds);
  return FadeAll(animObj == AnimObj::Image ? ui.imageBG : ui.textContent, from, to, seconds);
}

}  // namespace pelmora
