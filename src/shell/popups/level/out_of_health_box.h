#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;

// Counts down to the refill of all lives, and offers them sooner for coins or a video.
class OutOfHealthBox : public BaseBox {
 public:
  struct Links {
    Link<Label> currentHealthTxt;
    Link<Label> coolDownRefillTxt;
    Link<Button> refillBtn;
    Link<Node> videoObj;
    Link<Button> watchVideoAddHealthBtn;
    Link<Button> closeBtn;
  };

  OutOfHealthBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static OutOfHealthBox& Setup();

 private:
  void Init() override;
  void InitState();
  void OnFrame() override;
  void CoolDownDone(bool isDone);
  void ShowTimeLeft();
  void OnClickAddHealthByCoin();
  void OnVideoWatched();

  Links ui;
  double coolDownRefill = 0;
  bool isCooldowning = false;
};

}  // namespace pelmora
