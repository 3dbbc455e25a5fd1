#pragma once

#include "shell/widgets/item_ui.h"

namespace pelmora {

constexpr float kItemUISize = 168;

// Builds a booster's button in `root`, and gives `root` its size.
ItemUI::Links BuildItemUI(Node& root);

}  // namespace pelmora
