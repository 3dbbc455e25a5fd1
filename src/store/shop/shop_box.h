#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class ShopSuggetPanel;

// The shop as a popup, for any screen on which the player is short of coins.
class ShopBox : public BaseBox {
 public:
  struct Links {
    Link<ShopSuggetPanel> shopPanel;
    Link<Button> closeBtn;
  };

  ShopBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  // Opens the shop. The first time in a scene that takes a frame, and the result is none.
  static Ref<ShopBox> Setup(bool isSaveBox = false, Action actionOpenBoxSave = {},
                            Callback<ShopBox&> onLoadedFirst = {}, Callback<ShopBox&> onLoaded = {});

 private:
  void Init() override;

  Links ui;
};

}  // namespace pelmora
