/*
 * Decides whether a pack is on offer and whether its popup may open by itself, then opens it when
 * its turn comes.
 */
#include "store/sale_packs/pack_offer.h"

#include "foundation/profile/use_profile.h"

namespace pelmora {

bool PackOffer::CheckActive() const {
  return Model() && !Model()->IsUsedUp() && UseProfile::CurrentLevel() >= LevelUnlock();
}

bool PackOffer::IsCanShowSugget() const {
  const PackDataModel* const model = Model();
  if (!model || !model->isCanShowPopup) return false;
  // The delay is waived for as long as the player stands on the unlock level.
  return UseProfile::CurrentLevel() == model->LevelUnlock() || model->SecondsSinceShowHome() >= model->delayShowHome;
}

bool PackOffer::IsDueAtHome() const {
  // `Model()` is followed unchecked, so ask this only of packs that have a model, as those that
  // pass `CheckActive` do.
  return HasPopup() && Model()->isCanShowPopup && !Model()->isOnlyActiveOnShop && IsCanShowSugget();
}

void PackOffer::SuggestAtHome() {
  OnShowPopupSuggetHome();
  ShowPopup(true);
}

}  // namespace pelmora
