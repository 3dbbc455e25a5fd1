#pragma once

#include <vector>

#include "engine/system/run_records.h"
#include "store/sale_packs/pack_base_controller.h"

namespace pelmora {

class SuggetPopupHomeController;

// Holds every kind of sale pack, and knows which are on offer.
class PackController : public Component {
 public:
  // The root's.
  static PackController& Get();
  struct Run {
    // The root's one, which the composition root names.
    Ref<PackController> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void Init();
  void InitState() { CheckSalePack(); }
  // Works out what is on offer, and posts `EventID::RELOAD_SALE_HOME`.
  void CheckSalePack();
  void LoadPack(TypePackIAP typePackBought);
  void OnBuyIAPSuccess(TypePackIAP kind);
  void ResetDataNewDay();

  Ref<PackBaseController> GetPack(TypePackIAP kind) const;
  bool HasPackSale() const { return !activeSalePacks.empty(); }
  const std::vector<Ref<PackBaseController>>& ActiveSalePacks() const { return activeSalePacks; }

  // Puts the popups that are due into the home screen's queue.
  void CheckShowPopupSaleHome(SuggetPopupHomeController& queue);
  // Real seconds since then.
  double PackTimer() const;

 private:
  void OnCreate() override;

  std::vector<Ref<PackBaseController>> allPacksInGame;
  std::vector<Ref<PackBaseController>> activeSalePacks;
  double timerStart = 0;
};

}  // namespace pelmora
