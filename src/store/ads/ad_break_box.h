#pragma once

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

// The notice that keeps the player's finger off the screen for half a second before an interstitial.
class AdBreakBox : public Component {
 public:
  // This scene's notice, active.
  static AdBreakBox& Setup();

  // A second call during the wait replaces the action and starts the wait again.
  void Show(Action action);
  void Close() { SetActive(false); }
  virtual void ShowAdBreak(Action onShowAds) { Setup().Show(std::move(onShowAds)); }

 private:
  void OnFrame() override;

  struct Run {
    Ref<AdBreakBox> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  Action actionShowAds;
  bool isCoolDownShowAds = false;
  float timer = 0;
};

}  // namespace pelmora
