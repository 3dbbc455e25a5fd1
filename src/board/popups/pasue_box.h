#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;

// The pause popup of a level.
class PasueBox : public BaseBox {
 public:
  struct Links {
    Link<Button> resumeBtn;
    Link<Button> settingBtn;
    Link<Button> quitBtn;
    Link<Button> closeBtn;
  };

  PasueBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  // Pauses the level.
  static PasueBox& Setup();
  // Takes away this popup and all that it leads to, for a win or a loss that falls due behind them.
  static void DismissPauseMenus();

 private:
  void Init() override;
  void OnClickResume();
  void OnClickQuit();

  Links ui;
};

}  // namespace pelmora
