/*
 * Gives each kind of sale pack its own rules for unlocking, for counting as bought and for being
 * suggested. Unlock levels and advert thresholds come from the current segment's sale settings,
 * while the purchase record and the time of the last popup go through `packModel`.
 */
#include "store/sale_packs/pack_kinds.h"

#include "engine/core/log.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "store/iap/iap_controller.h"
#include "store/sale_packs/big_remove_ads_box.h"

namespace pelmora {
namespace {

const SaleSegemntData::SaleConfig& Sales() { return *CurrentSegment().saleData.config; }

// The entry's two numbers are the adverts since the last offer, and those of today. Either will do.
bool HasSeenEnoughAds(const SaleSegemntData::SaleDataConfig& entry) {
  // With 3 and 10 in the entry, 3 adverts since the last offer are enough, and so are 10 today
  // with only 2 since that offer. The second number is looked up only when the first is not
  // reached.
  size_t index = 0;
  for (const int seen : {UseProfile::ThisRun().NumberOfAdsInPlay, UseProfile::NumberOfAdsInDay()}) {
    const std::optional<float> needed = entry.Extra(index++);
    if (!needed) {
      Log::Warning("bigRemoveAdsPack needs two numbers in parmaExtral, so it is not suggested");
      return false;
    }
    if (static_cast<float>(seen) >= *needed) return true;
  }
  return false;
}

}  // namespace

int BeginerPackController::LevelUnlock() const { return Sales().beginerPack.level_unlock; }

void BeginerPackController::LoadPack(TypePackIAP typePackBought) {
  if (packModel && typePackBought == TypePackIAP::BeginnerPack) packModel->CheckPurchased();
}

bool NoAdsPackController::CheckActive() const {
  return !UseProfile::IsRemoveAds() && PackBaseController::CheckActive();
}

// The kind that was bought does not matter here, only the profile's flag, so one purchase that
// removes adverts marks both packs as bought. The flag has to be set before this is called.
void NoAdsPackController::LoadPack(TypePackIAP) {
  if (packModel && UseProfile::IsRemoveAds()) packModel->CheckPurchased();
}

int RemoveAdsPackController::LevelUnlock() const { return Sales().removeAdsPack.level_unlock; }

void RemoveAdsPackController::ShowPopup(bool) { IapController::Get().BuyProduct(TypePackIAP::RemoveAds); }

int BigRemoveAdsPackController::LevelUnlock() const { return Sales().bigRemoveAdsPack.level_unlock; }

void BigRemoveAdsPackController::ShowPopup(bool isPostEventPopupClose) {
  BigRemoveAdsBox::Setup(isPostEventPopupClose).Show();
}

void BigRemoveAdsPackController::ResetDataNewDay() { UseProfile::SetNumberOfAdsInDay(0); }

bool BigRemoveAdsPackController::IsCanShowSugget() const {
  const SaleSegemntData::SaleDataConfig& entry = Sales().bigRemoveAdsPack;
  const int level = UseProfile::CurrentLevel();
  if (!packModel || !packModel->isCanShowPopup || level < entry.level_unlock) return false;
  // On the level that unlocks the pack no adverts need have been seen, only the entry's own delay
  // since the last popup. If that fails, or on a later level, enough adverts and the model's
  // `delayShowHome` are both required.
  if (level == packModel->LevelUnlock() && packModel->SecondsSinceShowHome() >= entry.time_delay_show) return true;
  return HasSeenEnoughAds(entry) && packModel->SecondsSinceShowHome() >= packModel->delayShowHome;
}

void BigRemoveAdsPackController::OnShowPopupSuggetHome() {
  // The base call restarts the delay, and clearing the advert counts makes the player see a fresh
  // run of adverts before the next suggestion.
  NoAdsPackController::OnShowPopupSuggetHome();
  UseProfile::ThisRun().NumberOfAdsInPlay = 0;
  UseProfile::SetNumberOfAdsInDay(0);
}

}  // namespace pelmora
