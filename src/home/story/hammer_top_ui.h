#pragma once

#include "shell/widgets/base_top_button_gui.h"

namespace pelmora {

// The build panel's count of hammers.
class HammerTopUI : public BaseTopButtonGUI {
 public:
  using BaseTopButtonGUI::BaseTopButtonGUI;

  // Always at once.
  void UpdateValue(bool /*isEnable*/) override { BaseTopButtonGUI::UpdateValue(true); }

 private:
  void AddingEvent() override;
  void OnClick() override;
  int GetValue() const override;
};

}  // namespace pelmora
