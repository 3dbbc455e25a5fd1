#pragma once

#include "shell/widgets/base_top_button_gui.h"

namespace pelmora {

// The player's coins. Its plus asks the scene for the shop.
class CoinTopUI : public BaseTopButtonGUI {
 public:
  using BaseTopButtonGUI::BaseTopButtonGUI;

 private:
  void AddingEvent() override;
  void OnClick() override;
  int GetValue() const override;
};

}  // namespace pelmora
