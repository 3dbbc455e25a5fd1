#pragma once

#include "store/video_packs/pack_video_base.h"

namespace pelmora {

// A few gifts for a video, suggested to a player who keeps losing or has run out of a booster.
class VideoGirlPackController final : public PackVideoBase {
 public:
  int LevelUnlock() const override;
  // A video pays as it ends, so no other pack's reward changes this one.
  void LoadPack(TypePackVideo) override {}
  void ResetDataNewDay() override;

  bool HasPopup() const override { return true; }
  void ShowPopup(bool isPostEventPopupClose) override;
  bool IsCanShowSugget() const override;
  void OnShowPopupSuggetHome() override;

 private:
  void HandleGetPack() override;
};

}  // namespace pelmora
