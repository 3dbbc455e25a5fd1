#pragma once

#include "shell/popups/level/play_campain_box.h"

namespace pelmora {

// The popup of a level that was given up. Opening it is what costs the life.
class LoseBox : public PlayCampainBox {
 public:
  using PlayCampainBox::PlayCampainBox;

  static LoseBox& SetupLegacy();
  // Counts the loss, closes the popup on which the player gave up, and then opens this one.
  static void GiveUpFrom(BaseBox& box);

 private:
  void InitState() override;
  void OnClickPlay() override;
  void OnClickClose() override;
};

}  // namespace pelmora
