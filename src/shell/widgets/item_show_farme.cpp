/*
 * Slides a banner in, holds it on a timer and slides it out. `Show` restarts the timer, which ends
 * in `Close`, and the node is switched off only after the slide out.
 */
#include "shell/widgets/item_show_farme.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pelmora {
namespace {

constexpr float kTimeLife = 2.5f;
constexpr float kHiddenX = -300;
constexpr float kSlideInTime = 0.3f;
constexpr float kSlideOutTime = 0.2f;
constexpr float kPopScale = 1.8f;
constexpr float kPopTime = 0.2f;

}  // namespace

void ItemShowFarme::Init(ChallengeType challenge) {
  type = challenge;
  currentScore = 0;
  SetActive(false);
}

void ItemShowFarme::Show(const Sprite& iconSpr, int amount) {
  ui.iconItemImg->SetSprite(iconSpr);
  ui.numItemTxt->SetText(std::to_string(amount));
  SetActive(true);
  // Also stops a slide out under way, whose end would switch the banner off again.
  ui.contentRect->KillTweens();
  ui.contentRect->Tween().MoveX(0, kSlideInTime).Ease(Ease::OutBack);
  timer.Stop();
  timer = Routines::After(Seconds(kTimeLife), {this, &ItemShowFarme::Close});
}

// Shows the total since `Init`, so 2 and then 3 read as 5. It leaves the closing timer alone.
void ItemShowFarme::UpdateScore(int amount) {
  currentScore += amount;
  Node& label = ui.numItemTxt->SetText(std::to_string(currentScore)).GetNode();
  // A punch cut short leaves the label enlarged, hence the reset to 1 before the next.
  label.KillTweens();
  label.SetScale(1).Tween().Scale(kPopScale, kPopTime).Loops(2, Loop::Yoyo);
}

void ItemShowFarme::Close() {
  timer.Stop();
  ui.contentRect->KillTweens();
  ui.contentRect->Tween().MoveX(kHiddenX, kSlideOutTime).Then({this, [this] { SetActive(false); }});
}

}  // namespace pelmora
