#pragma once

#include "store/shop/shop_panel.h"

namespace pelmora {

// Builds the whole shop as a page of the home screen, filling `page`. Its list keeps clear of `margins`.
ShopPanel& MakeShopPanel(Node& page, const Insets& margins = {.top = 190, .bottom = 280});

}  // namespace pelmora
