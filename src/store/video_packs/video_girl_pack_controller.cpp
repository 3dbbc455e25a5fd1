/*
 * Decides when the video pack is suggested and opens its box. HandleGetPack borrows the model from
 * the run's shared catalogue, and the conditions come from the current segment's entry, read anew
 * at each call. Showing the popup at home resets the delay and the day's losses, which the next
 * check in IsCanShowSugget reads.
 */
#include "store/video_packs/video_girl_pack_controller.h"

#include <algorithm>
#include <array>

#include "birds/level.h"
#include "engine/core/log.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "store/video_packs/video_girl_box.h"

namespace pelmora {
namespace {

const SaleVideoData::VideoDataConfig& Entry() { return CurrentSegment().saleVideoData.config->videoGirl; }

bool IsOutOfABooster() {
  using enum GiftType;
  // One empty booster is enough: counts of 3, 0, 5 and 2 give true.
  return std::ranges::any_of(std::array{MangetItem, ReturnItem, FanItem, IceItem},
                             [](GiftType booster) { return UseProfile::GetNumItem(booster) < 1; });
}

bool HasLostEnoughToday() {
  const std::optional<float> losses = Entry().Extra(0);
  if (!losses) Log::Warning("videoGirl needs a number in parmaExtral, so it is not suggested");
  // With a threshold of 3, two losses are too few and the third is enough. Without a threshold the
  // answer is false, so only a missing booster can bring the suggestion.
  return losses && static_cast<float>(UseProfile::NumberLoseLevelInDay()) >= *losses;
}

}  // namespace

void VideoGirlPackController::HandleGetPack() {
  packModel = PackVideoDatabase::Shipped().GetPack(TypePackVideo::VideoGirl);
  if (!packModel)
    Log::Warning("The video pack {} is missing from its catalogue, and is not offered", TypePackVideo::VideoGirl);
}

int VideoGirlPackController::LevelUnlock() const { return Entry().level_unlock; }

void VideoGirlPackController::ResetDataNewDay() {
  if (!packModel) return;
  packModel->SetIsPurchased(false);
  packModel->SetNumOfPurchased(0);
}

void VideoGirlPackController::ShowPopup(bool isPostEventPopupClose) {
  VideoGirlBox::Setup(isPostEventPopupClose).Show();
}

// The null check must come first. A missing booster counts only once IsHasBeenWinLevel holds,
// while losses count on their own; if the booster settles it, the losses and their warning are not
// reached.
bool VideoGirlPackController::IsCanShowSugget() const {
  if (!packModel || !packModel->isCanShowPopup || packModel->RemainPurchase() < 1) return false;
  if (UseProfile::CurrentLevel() < LevelUnlock()) return false;
  const bool needsHelp = (Level::IsHasBeenWinLevel() && IsOutOfABooster()) || HasLostEnoughToday();
  return needsHelp && packModel->SecondsSinceShowHome() >= Entry().time_delay_show;
}

// Needs a model, which IsCanShowSugget has checked by the time a suggestion is due.
void VideoGirlPackController::OnShowPopupSuggetHome() {
  packModel->SetTimeShowHomeNow();
  UseProfile::SetNumberLoseLevelInDay(0);
  packModel->CheckPurchased();
}

}  // namespace pelmora
