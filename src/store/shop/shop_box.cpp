/*
 * Opens the shop popup and readies its panel in a fixed order: show the box, set the panel up if
 * it is new, refresh it, then run the caller's callbacks.
 */
#include "store/shop/shop_box.h"

#include "engine/ui/button.h"
#include "foundation/util/keys/path_popups.h"
#include "shell/popups/box_controller.h"
#include "store/shop/shop_panel.h"

namespace pelmora {

Ref<ShopBox> ShopBox::Setup(bool isSaveBox, Action actionOpenBoxSave, Callback<ShopBox&> onLoadedFirst,
                            Callback<ShopBox&> onLoaded) {
  const auto open = [=](ShopBox& box) {
    ShopPanel& panel = *box.ui.shopPanel;
    // Noted before `Init`, which the panel needs only once, and used again below to decide on
    // `onLoadedFirst`.
    const bool isFirst = !panel.IsInited();
    box.Show();
    if (isFirst) panel.Init();
    panel.InitState();
    if (isFirst) onLoadedFirst(box);
    box.InitBoxSave(isSaveBox, actionOpenBoxSave);
    onLoaded(box);
  };
  BoxController& boxes = BoxController::Instance();
  boxes.GetBoxAsync<ShopBox>(PathPopups::SHOP_GAME_BOX, {boxes, open});
  return BoxInstance<ShopBox>();
}

void ShopBox::Init() { ui.closeBtn->clicked.Listen({this, &ShopBox::Close}); }

}  // namespace pelmora
