#pragma once

#include <vector>

#include "engine/system/run_records.h"
#include "store/video_packs/pack_video_base.h"

namespace pelmora {

class SuggetPopupHomeController;

// Holds every kind of video pack, and knows which are on offer.
class SaleVideoController : public Component {
 public:
  // The root's.
  static SaleVideoController& Get();
  struct Run {
    // The root's one, which the composition root names.
    Ref<SaleVideoController> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void Init();
  void InitState() { CheckSalePack(); }
  // Works out what is on offer, and posts `EventID::RELOAD_SALE_VIDEO_HOME`.
  void CheckSalePack();
  void LoadPack(TypePackVideo kind);
  void OnWatchSuccess(TypePackVideo kind);
  void ResetDataNewDay();

  Ref<PackVideoBase> GetPack(TypePackVideo kind) const;
  bool HasPackSale() const { return !activeSalePacks.empty(); }
  const std::vector<Ref<PackVideoBase>>& ActiveSalePacks() const { return activeSalePacks; }

  // Puts the popups that are due into the home screen's queue.
  void CheckShowPopupSaleHome(SuggetPopupHomeController& queue);
  // Real seconds since then.
  double PackTimer() const { return FrameTime::Elapsed(TimeKind::Real) - timerStart; }

 private:
  void OnCreate() override;

  std::vector<Ref<PackVideoBase>> allPacksInGame;
  std::vector<Ref<PackVideoBase>> activeSalePacks;
  double timerStart = 0;
};

}  // namespace pelmora
