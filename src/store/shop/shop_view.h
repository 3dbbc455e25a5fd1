#pragma once

#include "store/shop/shop_panel.h"

namespace pelmora {

// Builds the whole shop as a page of the home screen, filling `page`. Its list keeps clear of `margins`: by default, of
// the home's top bar, and of its tab bar with the plate that the chosen tab raises above it.
ShopPanel& MakeShopPanel(Node& page, const Insets& margins = {.top = 190, .bottom = 304});

}  // namespace pelmora
