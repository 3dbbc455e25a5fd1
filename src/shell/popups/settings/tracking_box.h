#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;

// Asks whether advertising may be personalised.
class TrackingBox : public BaseBox {
 public:
  TrackingBox(const BoxFrame& frame, Link<Button> yesTrackingBtn, Link<Button> noTrackingBtn)
      : BaseBox(frame), yesTrackingBtn(yesTrackingBtn), noTrackingBtn(noTrackingBtn) {}

  // Does not show it.
  static TrackingBox& Setup();
  using BaseBox::Show;
  // Only keeps the action, to run with the answer.
  void Show(Action actionClose) { actionCloseBox = std::move(actionClose); }

 private:
  void Init() override;
  void Answer(bool isAllowed);

  Ref<Button> yesTrackingBtn;
  Ref<Button> noTrackingBtn;
  Action actionCloseBox;
};

}  // namespace pelmora
