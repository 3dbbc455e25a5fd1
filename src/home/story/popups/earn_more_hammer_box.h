#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;

// Tells where hammers come from, and offers the next level.
class EarnMoreHammerBox : public BaseBox {
 public:
  struct Links {
    Link<Button> continueBtn;
    Link<Button> closeBtn;
  };

  EarnMoreHammerBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static EarnMoreHammerBox& Setup(bool isPostEventPopupClose = false);

 private:
  void Init() override;
  void OnClickContinue();

  Links ui;
};

}  // namespace pelmora
