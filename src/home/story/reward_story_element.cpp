/*
 * Shows one mark of the progress row as open or claimed, and plays its change when an element is
 * built. Init sets the state without animation, and OnElementBuildDone moves it on from there.
 */
#include "home/story/reward_story_element.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pelmora {
namespace {

constexpr float kFillTime = 0.3f;
constexpr float kNearlyFull = 0.9f;

}  // namespace

void RewardStoryElement::Init(int indexReward, bool isClaimed, bool isChest) const {
  ui.indexRewardTxt->SetText(std::to_string(indexReward + 1));
  ui.fillProgessImg->SetFillAmount(isClaimed ? 1 : 0);
  ui.doneObj->SetActive(isClaimed);
  // Not every mark is given a chest, so the link may be null.
  if (ui.chestObj) ui.chestObj->SetActive(isChest);
  // The chest stands on the last mark in the number's place.
  ui.indexRewardTxt->SetActive(!isChest || !ui.chestObj);
}

void RewardStoryElement::OnElementBuildDone() const {
  ui.doneObj->SetActive(true);
  // A mark that is already full or close to it is completed at once, with no animation. From 0, as
  // Init leaves an unclaimed mark, the bar fills over 0.3 s.
  if (ui.fillProgessImg->FillAmount() >= kNearlyFull) {
    ui.fillProgessImg->SetFillAmount(1);
    return;
  }
  ui.fillProgessImg->Tween().Fill(1, kFillTime);
  ui.doneObj->SetScale(0).Tween().Scale(1, kFillTime).Ease(Ease::OutBack);
}

}  // namespace pelmora
