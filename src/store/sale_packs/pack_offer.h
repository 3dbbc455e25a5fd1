#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "store/sale_packs/pack_data_model.h"

namespace pelmora {

// What the controllers of one sale pack and of one video pack share: whether it is on offer, and its popup.
class PackOffer : public Component {
 public:
  // The pack's model in the catalogue, through which its saves are written. None when the catalogues lack the pack,
  // which is then never on offer.
  virtual PackDataModel* Model() const = 0;
  virtual int LevelUnlock() const = 0;
  virtual bool CheckActive() const;
  // No sale runs for a time of its own, so none has an end.
  virtual int64_t GetTimeEnd() const { return 0; }
  virtual void ResetDataNewDay() = 0;

  // Only a pack whose `ShowPopup` opens one may enter the home queue, which waits for it to close.
  virtual bool HasPopup() const { return false; }
  virtual void ShowPopup(bool /*isPostEventPopupClose*/) {}
  // Each pack's popup closes itself.
  virtual void HidePopup() {}
  virtual void OnClickIconBtn() { ShowPopup(false); }

  // Whether its popup may open by itself now.
  virtual bool IsCanShowSugget() const;
  virtual void OnShowPopupSuggetHome() { Model()->SetTimeShowHomeNow(); }
  // All that the home queue asks of a pack on offer.
  bool IsDueAtHome() const;
  // Its turn in that queue.
  void SuggestAtHome();
};

// Those on offer, highest priority first. Each place goes to the last of the equals that remain.
template <std::derived_from<PackOffer> Pack>
std::vector<Ref<Pack>> PacksOnOffer(std::vector<Ref<Pack>> packs) {
  std::erase_if(packs, [](const Ref<Pack>& pack) { return !pack->CheckActive(); });
  for (size_t place = 0; place < packs.size(); ++place) {
    size_t best = place;
    for (size_t i = place + 1; i < packs.size(); ++i) {
      if (packs[i]->Model()->prioritySale >= packs[best]->Model()->prioritySale) best = i;
    }
    std::swap(packs[place], packs[best]);
  }
  return packs;
}

}  // namespace pelmora
