#pragma once

#include "store/sale_packs/pack_base_controller.h"

namespace pelmora {

// The new player's bargain, to be had once, in the shop.
class BeginerPackController final : public PackBaseController {
 public:
  int LevelUnlock() const override;
  void LoadPack(TypePackIAP typePackBought) override;
  // The bargain counts nothing by the day.
  void ResetDataNewDay() override {}

 private:
  void HandleGetPack() override { TakeModel(TypePackIAP::BeginnerPack); }
};

// Both packs that remove adverts leave the offer once the adverts are gone, by whichever purchase.
class NoAdsPackController : public PackBaseController {
 public:
  bool CheckActive() const override;
  void LoadPack(TypePackIAP typePackBought) override;
};

// Has no popup: its button goes straight to the store.
class RemoveAdsPackController final : public NoAdsPackController {
 public:
  int LevelUnlock() const override;
  void ShowPopup(bool isPostEventPopupClose) override;
  // Removing adverts counts nothing by the day.
  void ResetDataNewDay() override {}

 private:
  void HandleGetPack() override { TakeModel(TypePackIAP::RemoveAds); }
};

// No adverts, with coins and boosters on top. It is suggested to a player who has just seen many.
class BigRemoveAdsPackController final : public NoAdsPackController {
 public:
  int LevelUnlock() const override;
  bool HasPopup() const override { return true; }
  void ShowPopup(bool isPostEventPopupClose) override;
  void ResetDataNewDay() override;
  bool IsCanShowSugget() const override;
  void OnShowPopupSuggetHome() override;

 private:
  void HandleGetPack() override { TakeModel(TypePackIAP::BigRemoveAdsPack); }
};

}  // namespace pelmora
