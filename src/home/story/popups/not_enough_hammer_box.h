#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;

// Says how many hammers a build still lacks, and offers the next level.
class NotEnoughHammerBox : public BaseBox {
 public:
  struct Links {
    Link<Label> hammerLeftTxt;
    Link<Button> continueBtn;
    Link<Button> closeBtn;
    Link<Node> handTutObj;
  };

  NotEnoughHammerBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static NotEnoughHammerBox& Setup(bool isPostEventPopupClose = false);
  using BaseBox::Show;
  void Show(int numHammer);

 private:
  void Init() override;
  void OnClickContinue();

  Links ui;
};

}  // namespace pelmora
